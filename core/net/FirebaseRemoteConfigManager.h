#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/net/BaseConfig.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/routine/Routine.h"
#include "platform/remoteconfig/RemoteConfigClient.h"

namespace Kovra::Verivi {

enum class RemoteConfigFetchTaskStatus { NONE = 0, COMPLETED = 1, ERROR = 2, PENDING = 3 };

// Registers every section's default, fetches the live values, activates them and hands each
// section its text, once per launch.
class FirebaseRemoteConfigManager : public Engine::Component {
public:
    static inline Engine::Ref<FirebaseRemoteConfigManager> Instance;

    bool isDubugRemoteString = false;
    bool isRemoteDataFetched = false;
    bool isRemoteDataLoaded = false;
    RemoteConfigFetchTaskStatus remoteConfigFetchTaskStatus = RemoteConfigFetchTaskStatus::NONE;
    // In hand-out order.
    std::vector<Engine::Ref<BaseConfig>> baseConfigList;

    // One attempt of defaults, fetch, activation and hand-out; nothing once a fetch has succeeded.
    void Init();

    // The service; without one set, Init talks to verivi-server at the run's --server address.
    void SetService(std::shared_ptr<Platform::RemoteConfigClient> service) { service_ = std::move(service); }
    Platform::RemoteConfigClient& Service();

    // Every section's built-in default, handed out as a fetched text would be: for a start-up that
    // cannot wait any longer for the service.
    void HandOutDefaults();

    // Adds every section of the game to this object, with its id, key and built-in default, and
    // lists them in hand-out order.
    void AddGameSections();

protected:
    void Awake() override;
    // Nothing here has native dependencies to confirm first, so the services' start-up is this
    // object's own start: the update gate then waits only as long as the configuration takes.
    void Start() override;

private:
    void OnFetchDone(Platform::RemoteConfigFetchOutcome outcome);
    Engine::Routine ActivateRoutine();
    void HandOut();
    void HandOut(const std::function<std::string(BaseConfig&)>& textOf);

    std::shared_ptr<Platform::RemoteConfigClient> service_;
};

}  // namespace Kovra::Verivi
