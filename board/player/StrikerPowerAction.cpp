/*
 * Plays one shot from the hit to the end of the turn. Activate clears the flags and strikes at
 * once; FixedUpdate then counts steps and asks IsEverythingAtRest until it first answers true, and
 * OnAllCoinStop schedules the player's TurnOver. isHited and isAllCoinStop gate the polling, so
 * the ending runs at most once per activation.
 */
#include "board/player/StrikerPowerAction.h"

#include "board/match/IMatchHost.h"
#include "board/match/IMatchVariant.h"
#include "board/match/NextTurnData.h"
#include "board/match/ShotInfo.h"
#include "board/physics/BasePhysicsSystem.h"
#include "board/physics/PhysicsManager.h"
#include "board/player/ActionHandler.h"
#include "board/player/BasePlayer.h"
#include "board/player/Striker.h"
#include "board/player/Trajectory.h"
#include "board/table/Coin.h"
#include "board/table/PhysicsBody.h"
#include "board/table/Verivi.h"
#include "core/IGameManager.h"
#include "core/Utility.h"
#include "engine/time/Time.h"

namespace Kovra::Verivi {

namespace Physics = kovra::Verivi2D::Physics;

bool StrikerPowerAction::CanActive() { return false; }

void StrikerPowerAction::Activate() {
    if (isActive) return;
    isActive = true;
    setEnabled(true);
    isHited = false;
    isAllCoinStop = false;
    OnHit();
}

void StrikerPowerAction::Deactivate() {
    if (!isActive) return;
    isActive = false;
    setEnabled(false);
}

void StrikerPowerAction::OnHit() {
    if (IMatchHost::Variant() != nullptr)
        IMatchHost::Variant()->CurrentShot().isTurnPlayed = true;
    BasePlayer* player = actionHandler ? actionHandler->player.get() : nullptr;
    if (player != nullptr && player->striker != nullptr && player->striker->trajectory)
        player->striker->trajectory->Hide();
    if (player != nullptr) player->HitStriker(power);
    hitTime = Engine::Time::time();
    fixedStepsSinceHit_ = 0;
    isHited = true;
}

void StrikerPowerAction::FixedUpdate() {
    if (!isHited || isAllCoinStop) return;
    ++fixedStepsSinceHit_;
    isAllCoinStop = IsEverythingAtRest();
    if (isAllCoinStop) OnAllCoinStop();
}

bool StrikerPowerAction::IsEverythingAtRest() {
    // Until the count reaches kBreakTestSteps, neither rest nor a break is judged.
    if (fixedStepsSinceHit_ < Physics::PhysicsManager::kBreakTestSteps) return false;
    Physics::PhysicsManager* physics = Physics::PhysicsManager::Instance.get();
    // A missing physics system or board counts as not at rest, so the turn stays open.
    if (physics == nullptr || physics->physicsSystem == nullptr) return false;
    const float rest = physics->physicsSystem->kineticEnergyNullValue;
    BasePlayer* player = actionHandler ? actionHandler->player.get() : nullptr;
    // The striker is tested before the coins: while it moves the function returns here, so
    // isBreakHappened can only be set by a coin that outlasts it. A striker without a body skips
    // the test.
    if (player != nullptr && player->striker != nullptr && player->striker->myRigidbody &&
        player->striker->myRigidbody->rigidbody.CurrentKineticEnergy() > rest)
        return false;
    Verivi* board = Verivi::Instance.get();
    if (board == nullptr) return false;
    for (const Engine::Ref<Coin>& coin : board->coins) {
        if (!coin || coin->myRigidbody == nullptr) continue;
        if (coin->myRigidbody->CurrentKineticEnergy() > rest) {
            physics->isBreakHappened = true;
            return false;
        }
    }
    // Still bodies are not enough; the holes must report ready too.
    return board->CheckIfEveryHoleIsReady();
}

void StrikerPowerAction::OnAllCoinStop() {
    isHited = false;
    // The handle is taken now, so the turn ends for the player who shot even if the handler's
    // player changes during the delay.
    Engine::Ref<BasePlayer> player = actionHandler ? actionHandler->player : Engine::Ref<BasePlayer>();
    StartCoroutine(Utility::WaitAndCallAction(
        [player]() {
            if (player) player->TurnOver();
        },
        TURN_OVER_DELAY));
}

}  // namespace Kovra::Verivi
