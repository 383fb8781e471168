/*
 * Binds itself as the purchase-offer section's receiver on waking and unbinds on destruction; each
 * section received overwrites the static game count that the welcome offer holds.
 */
#include "services/WelcomeOfferConfigReceiver.h"

#include "services/WelcomeOfferManager.h"

namespace Kovra::Verivi {

void WelcomeOfferConfigReceiver::Awake() { binding_.emplace(IRemoteConfigReceiver<IAPOffersConfig>::Instance, *this); }

void WelcomeOfferConfigReceiver::OnDestroy() { binding_.reset(); }

void WelcomeOfferConfigReceiver::OnRemoteConfig(const IAPOffersConfig& section) {
    WelcomeOfferManager::noOfGamesToShowWelcome = section.offersData.noOfGamesToShowWelcomeOffer;
}

}  // namespace Kovra::Verivi
