#pragma once

#include <optional>

#include "core/net/IRemoteConfigReceiver.h"
#include "core/net/RemoteConfigSections.h"
#include "engine/object/Binding.h"
#include "engine/object/Component.h"

namespace Kovra::Verivi {

// Takes the welcome offer's share of the purchase-offer section (the games before it shows) into
// the offer; the no-ads share the section sets on the player records itself. Bound for as long as
// it lives; made with the services, kept for the run.
class WelcomeOfferConfigReceiver : public Engine::Component, public IRemoteConfigReceiver<IAPOffersConfig> {
public:
    void OnRemoteConfig(const IAPOffersConfig& section) override;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    std::optional<Engine::Binding<IRemoteConfigReceiver<IAPOffersConfig>>::Scope> binding_;
};

}  // namespace Kovra::Verivi
