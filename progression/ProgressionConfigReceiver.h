#pragma once

#include <optional>

#include "core/net/IRemoteConfigReceiver.h"
#include "core/net/RemoteConfigSections.h"
#include "engine/object/Binding.h"
#include "engine/object/Component.h"

namespace Kovra::Verivi {

// Takes the remote-configuration sections of the passes and the timed events into their managers:
// the two ad passes' reward tables, the season pass's window, and the three events' windows and
// rewards. Bound for as long as it lives; made with the services, kept for the run.
class ProgressionConfigReceiver : public Engine::Component,
                                  public IRemoteConfigReceiver<AdPassConfig>,
                                  public IRemoteConfigReceiver<GemPassConfig>,
                                  public IRemoteConfigReceiver<VeriviPassRCConfig>,
                                  public IRemoteConfigReceiver<CricketFrenzyRCConfig>,
                                  public IRemoteConfigReceiver<JackpotEventRCConfig>,
                                  public IRemoteConfigReceiver<EpicRushEventConfig> {
public:
    void OnRemoteConfig(const AdPassConfig& section) override;
    void OnRemoteConfig(const GemPassConfig& section) override;
    void OnRemoteConfig(const VeriviPassRCConfig& section) override;
    void OnRemoteConfig(const CricketFrenzyRCConfig& section) override;
    void OnRemoteConfig(const JackpotEventRCConfig& section) override;
    void OnRemoteConfig(const EpicRushEventConfig& section) override;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    template <class Section>
    using Scope = std::optional<typename Engine::Binding<IRemoteConfigReceiver<Section>>::Scope>;

    Scope<AdPassConfig> adPass_;
    Scope<GemPassConfig> gemPass_;
    Scope<VeriviPassRCConfig> veriviPass_;
    Scope<CricketFrenzyRCConfig> cricketFrenzy_;
    Scope<JackpotEventRCConfig> jackpot_;
    Scope<EpicRushEventConfig> epicRush_;
};

}  // namespace Kovra::Verivi
