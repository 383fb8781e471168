#pragma once

#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/routine/Routine.h"
#include "engine/routine/RoutineCore.h"

namespace Kovra::Verivi {

class MainChestAnimationController;
class RewardsClaimView;

// The opening screen's answers to the player: a tap on the chest shakes it and turns over the next
// card, the tap after the last card opens the chest into the spread, and the close button closes
// the screen except while the spread still runs.
class ChestAnimationController : public Engine::Component {
public:
    Engine::Ref<MainChestAnimationController> mainChestAnimationController;
    Engine::Ref<RewardsClaimView> claimView;
    // Seconds a turned-over card takes to rise out of the chest.
    float cardIntroSeconds = 0.35f;

    void PlayClickAnimation();
    void StopAnimation();
    void EnableInput();

private:
    void StartCardShowAnimation();
    void ShowCards();
    void OnCardAnimationComplete();
    Engine::Routine CardIntro();

    Engine::RoutineHandle intro_;
};

}  // namespace Kovra::Verivi
