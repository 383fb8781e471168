#pragma once

#include <functional>

#include "engine/object/Ref.h"
#include "engine/ui/Text.h"
#include "menus/anim/PopUpInOutAnimation.h"
#include "menus/view/BaseView.h"

namespace Kovra::Verivi {

// The play gate's offer to cover missing coins with gems; playing takes the exchange and passes the
// gate again.
class GemToCoinPopup : public BaseView {
public:
    static inline Engine::Ref<GemToCoinPopup> Instance;

    Engine::Ref<Engine::Text> _coinsAmount;
    Engine::Ref<Engine::Text> _gemsAmount;
    int _reqCoins = 0;
    int _reqGems = 0;
    std::function<void()> _onPlay;
    Engine::Ref<PopUpInOutAnimation> popUpAnimation;

    void ShowView(int reqCoins, int reqGems, std::function<void()> onPlay);
    void OnPlay();
    // Leaves the offer without exchanging.
    void OnClose();
    void HideView() override;

    static GemToCoinPopup* Create();

protected:
    void Awake() override;
    void OnDestroy() override;
};

}  // namespace Kovra::Verivi
