#pragma once

#include "board/player/BaseAction.h"

namespace Kovra::Verivi {

// Hits the striker and waits until the board is at rest, then hands the turn back to the player
// half a second later.
//
// The rest test runs in the fixed step, after the bodies have moved, and counts fixed steps since
// the hit: the break flag it sets is read by the physics at the next contact, so it must flip in
// the same step on both phones whatever their frame rates.
class StrikerPowerAction : public ExactCloneable<StrikerPowerAction, BaseAction> {
public:
    static constexpr float TURN_OVER_DELAY = 0.5f;

    bool isHited = false;
    float hitTime = 0.0f;  // game time at the hit
    bool isAllCoinStop = false;
    float power = 0.0f;  // 0 to 1

    bool CanActive() override;
    void Activate() override;
    void Deactivate() override;

    bool IsHitted() const { return isHited; }
    int FixedStepsSinceHit() const { return fixedStepsSinceHit_; }

protected:
    // The per-step rest test of the running shot.
    void FixedUpdate() override;
    virtual void OnAllCoinStop();
    virtual void OnHit();
    // Whether the shot has come to rest; a coin still moving once the striker rests breaks the rack.
    bool IsEverythingAtRest();

    int fixedStepsSinceHit_ = 0;
};

}  // namespace Kovra::Verivi
