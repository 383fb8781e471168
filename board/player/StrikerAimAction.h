#pragma once

#include "board/player/BaseAction.h"
#include "engine/object/Event.h"

namespace Kovra::Verivi {

// Placing the striker with the slider and dragging back from it to aim; a valid release hands
// the shot to the power action.
class StrikerAimAction : public ExactCloneable<StrikerAimAction, BaseAction> {
public:
    // Called in order when an aim drag starts, and when a release does not become a shot.
    Engine::Event<> pointerDownActions;
    Engine::Event<> pointerUpActions;
    bool isPointerDown = false;
    // The last value the placement slider reported, stored as it came (not clamped).
    float currentRatio = 0.0f;

    bool CanActive() override;
    void Activate() override;
    void Deactivate() override;

    virtual void SetStrikerPosition(float ratio);
    virtual void InputManager_onPointerDown();
    virtual void InputManager_onPointerUp();
    // Releases a shot whose power was worked out elsewhere (a replayed or a computed shot).
    virtual void OnShoot(float power);

    void SetStrikerPosition() {}

protected:
    void OnEnable() override;
};

}  // namespace Kovra::Verivi
