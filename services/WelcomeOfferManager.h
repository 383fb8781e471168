#pragma once

namespace Kovra {

// The welcome pack offer. Its purchase state and timer come with the store; until then the pack is
// never offered.
class WelcomeOfferManager {
public:
    WelcomeOfferManager() = delete;

    // Games to be played before the offer shows; set by the purchase-offer section.
    static inline int noOfGamesToShowWelcome = 3;

    static bool CanShowWelcomePack() { return false; }
};

}  // namespace Kovra
