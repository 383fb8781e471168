#pragma once

#include <functional>

#include "core/RewardData.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/object/Transform.h"
#include "menus/anim/CoinCollectAnimation.h"
#include "menus/RewardHolder.h"
#include "menus/anim/PopUpInOutAnimation.h"
#include "menus/view/BaseView.h"

namespace Kovra::Verivi {

// The shared claim popup of one reward (the season pass, the timed events): the claim grants it,
// flies coins and gems to the counter the caller names, then closes and calls the caller back.
class RewardCollectView : public BaseView {
public:
    Engine::Ref<RewardHolder> _RewardHolder;
    // Hidden flight templates; a claim plays a copy made under the popup.
    Engine::Ref<CoinCollectAnimation> _coinCollectAnimation;
    Engine::Ref<CoinCollectAnimation> _gemCollectAnimation;
    Engine::Ref<Engine::Transform> _startPos;
    RewardData _rewardData;
    std::function<void()> _action;
    Engine::Ref<CoinCollectAnimation> _collectAnimation;
    Engine::Ref<Engine::Transform> _endPos;
    Engine::Ref<PopUpInOutAnimation> popUpInOut;
    Engine::Ref<Engine::GameObject> claimButton;

    // `endPos` may be null for a reward that does not fly; `action` may be empty.
    void ShowView(const RewardData& rewardData, Engine::Transform* endPos, std::function<void()> action);
    // Claims once per ShowView: the button goes at the first tap, since the popup stays open during
    // the flight and a second tap would grant the reward again.
    void OnClaimButtonClick();
    void HideView() override;

protected:
    void OnDisable() override;

private:
    void Close();
    bool claimed_ = false;
};

}  // namespace Kovra::Verivi
