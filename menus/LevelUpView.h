#pragma once

#include "core/MenuViews.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/ui/Text.h"
#include "menus/anim/CoinCollectAnimation.h"
#include "menus/anim/PopUpInOutAnimation.h"

// The popup of a new experience level and its gems, which the player takes as offered or raises by
// five by watching a rewarded advert. The records open it once per level gained; when the gems
// have flown it asks them for the next pending level, so several levels follow one another
// without the popup closing in between.
class LevelUpView : public Kovra::Verivi::LevelUpView {
public:
    static constexpr int kAdBonus = 5;

    Engine::Ref<Kovra::Verivi::PopUpInOutAnimation> popUpInOut;
    Engine::Ref<Engine::Text> levelIndex;
    // The two offers' texts.
    Engine::Ref<Engine::Text> gemsText;
    Engine::Ref<Engine::Text> adGemsText;
    // Where the claimed gems start to fly.
    Engine::Ref<Engine::Transform> gemsImageTransform;
    Engine::Ref<Kovra::Verivi::CoinCollectAnimation> gemsCollectAnimation;
    Engine::Ref<Engine::GameObject> claimButton;
    Engine::Ref<Engine::GameObject> adButton;
    int noOfGemsToGive = 0;

    void ShowView(int xPLevelToSet, int gemsToGive) override;
    void HideView() override;
    void OnClaimButtonClicked();
    void OnAdButtonClicked();
    // The end of a gem flight.
    void CheckForAnotherLevelUp();

private:
    void ShowButtons(bool shown);
    void Grant(int amount, Engine::Transform* from);
};
