#pragma once

#include "engine/math/AnimationCurve.h"
#include "engine/math/Color.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "menus/anim/ProfileTimerFillGlow.h"

namespace Engine::UI {
class Image;
}  // namespace Engine::UI

namespace Kovra::Verivi {

// The turn ring round a player's picture: green and half seen while much of the turn is left, red
// and blinking three times a second in its last quarter, draining out when the turn is handed on.
class TurnIndicator : public Engine::Component {
public:
    // The fill at or below which the ring turns red and blinks.
    static constexpr float LOW_FILL = 0.25f;
    static constexpr float BLINKS_PER_SECOND = 3.0f;
    static constexpr float DRAIN_SECONDS = 0.5f;

    // The blink's opacity over one blink.
    Engine::AnimationCurve animationCurve;
    float blinkSpeed = 1.0f;
    Engine::Ref<Engine::UI::Image> turnIndicatorImage;
    Engine::Ref<ProfileTimerFillGlow> fillGlow;
    Engine::Color targetColor{0, 1, 0, 0.5f};
    // Seconds since the ring was made, the blink's clock.
    float tempTimer = 0.0f;

    void ShowView();
    // Drains the ring out; nothing while the ring is not in the scene.
    void HideView();
    bool IsDraining() const { return draining_; }

protected:
    void Update() override;
    // A drain cut by the panel going away does not finish later.
    void OnDisable() override;

private:
    void Colour();
    void Drain();
    void EndDrain();

    bool draining_ = false;
    float drainProgress_ = 0.0f;
    float drainFrom_ = 0.0f;
};

}  // namespace Kovra::Verivi
