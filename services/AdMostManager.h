#pragma once

#include <functional>
#include <string>

#include "core/NeighbourCalls.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"

namespace Kovra {

// The advert layer. Only its switch and its calls exist so far; the advert section of remote
// configuration sets the switch. No advert service is wired yet, so an interstitial closes at once.
class AdMostManager : public Engine::Component {
public:
    static inline Engine::Ref<AdMostManager> Instance;

    bool canShowInterstitial = true;

    void Init() { Verivi::NeighbourCalls::Note("AdMostManager.Init"); }
    // onClose runs when the advert closes, or at once when none may or can be shown.
    void ShowInterstitial(const std::string& placement, std::function<void()> onClose) {
        Verivi::NeighbourCalls::Note("AdMostManager.ShowInterstitial " + placement);
        if (onClose) onClose();
    }

    // onResult hears whether the player watched a rewarded advert to its end; with no advert
    // service wired none is ever shown, so the answer is always no. An advert service overrides it.
    virtual void ShowRewardedVideo(const std::function<void(bool)>& onResult) {
        Verivi::NeighbourCalls::Note("AdMostManager.ShowRewardedVideo");
        if (onResult) onResult(false);
    }

protected:
    void Awake() override {
        if (!Instance) Instance = Engine::Ref<AdMostManager>(this);
    }
};

}  // namespace Kovra
