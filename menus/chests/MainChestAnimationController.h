#pragma once

#include <vector>

#include "engine/object/Component.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/routine/Routine.h"
#include "engine/routine/RoutineCore.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "inventory/records/ChestType.h"
#include "menus/chests/CardRevealGlowAnimation.h"
#include "menus/chests/ChestClipPlayer.h"

namespace Kovra::Verivi {

class RewardsClaimView;

// The opening chest's pieces: the drawn chest of the opened kind that drops in, the tap areas, the
// spread of the cards one rise after another, and the offer to open the same chest once more for
// gems when the spread is done.
class MainChestAnimationController : public Engine::Component {
public:
    static constexpr const char* kDrop = "drop";
    static constexpr const char* kTap = "tap";
    static constexpr const char* kClaimed = "claimed";
    // Chests of these kinds stand taller, so the glows of the spread sit lower.
    static constexpr float kRareGlowDrop = -70.0f;

    Engine::Ref<RewardsClaimView> claimView;
    Engine::Ref<ChestClipPlayer> kitBagGraphic;
    Engine::Ref<Engine::UI::Image> chestBody;
    Engine::Ref<Engine::UI::Image> chestLid;
    Engine::Ref<Engine::UI::Image> blastPS;
    Engine::Ref<Engine::Button> tapButton;
    Engine::Ref<Engine::Button> tapButtonT;
    Engine::Ref<Engine::GameObject> buttonOpenAnotherChest;
    Engine::Ref<Engine::Button> openAnotherButton;
    Engine::Ref<Engine::Text> costAmountText;
    Engine::Ref<Engine::GameObject> closeButton;
    Engine::Ref<Engine::GameObject> tapHint;
    // Seconds of game time between two cards' rises.
    float interval = 1.0f;
    std::vector<Engine::Ref<CardRevealGlowAnimation>> cardRevealGlowAnimation;
    bool isRevealingCardsIsOn = false;

    void SetChest(ChestSystem::ChestType type);
    ChestSystem::ChestType MyChestType() const { return chestType_; }
    void SetTapButtonState(bool state);
    bool TapsOn() const;
    // The spread, after the chest has opened.
    void PlayCardAnimation();
    // Opens the same chest again for its gem price.
    void OnOpenAnotherChest();
    void HidePhases();
    bool SpreadDone() const { return spreadDone_; }

protected:
    void OnEnable() override;

private:
    Engine::Routine AnimateCards();
    void SetActiveFreeGemsButton();

    ChestSystem::ChestType chestType_ = ChestSystem::ChestType::NONE;
    Engine::RoutineHandle spread_;
    bool spreadDone_ = false;
};

}  // namespace Kovra::Verivi
