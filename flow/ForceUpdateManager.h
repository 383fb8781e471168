#pragma once

#include <functional>
#include <optional>

#include "core/net/IRemoteConfigReceiver.h"
#include "core/net/RemoteConfigRecords.h"
#include "core/net/RemoteConfigSections.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/routine/Routine.h"

namespace Kovra::Verivi {

// The update gate of the start-up chain: a build older than the required version stops there; a
// build older than the latest one is offered an update that can be closed.
class ForceUpdateManager : public Engine::Component, public IRemoteConfigReceiver<ForceUpdateConfig> {
public:
    static inline Engine::Ref<ForceUpdateManager> Instance;

    bool remoteConfigDataReceived = false;
    ForceUpdateData forceUpdateData;
    // Real seconds the gate waits for remote configuration before it takes the built-in update
    // data. Without a bound, a configuration service that keeps failing while connection checks
    // succeed would hold the first screen behind the loading bar for good.
    float remoteConfigWaitSeconds = 10.0f;

    void Init(const ForceUpdateData& data);
    void OnRemoteConfig(const ForceUpdateConfig& section) override { Init(section.forceUpdateData); }
    // Runs the gate as a routine of this component; onComplete runs when the chain may go on.
    void CheckForUpdate(std::function<void()> onComplete);
    Engine::Routine UpdateCheckCo(std::function<void()> onComplete);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void UseBuiltInData();

    std::optional<Engine::Binding<IRemoteConfigReceiver<ForceUpdateConfig>>::Scope> configBinding_;
};

}  // namespace Kovra::Verivi
