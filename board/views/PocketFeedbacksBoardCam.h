#pragma once

#include <string_view>
#include <vector>

#include "engine/anim/Gradient.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/routine/Routine.h"

namespace Engine {
class SpriteRenderer;
}  // namespace Engine

class TimedObjectFloatAnimation;

namespace Kovra::Verivi {

// The board's answer to a drop: the board camera shakes, the border glows in a colour that runs
// over a gradient, and the phone vibrates.
class PocketFeedbacksBoardCam : public Engine::Component {
public:
    static inline Engine::Ref<PocketFeedbacksBoardCam> Instance;
    // How long the plain vibration lasts.
    static constexpr int SIMPLE_VIBRATION_MS = 1;

    Engine::Ref<Engine::SpriteRenderer> boardGlow;
    Engine::Gradient fourGlow, deuGlow, KingCoverFailGlow;
    // Seconds one glow takes.
    float glowSpeed = 0.6f;
    Engine::Ref<TimedObjectFloatAnimation> mainCam;
    // Milliseconds of vibration for multiplier 1 to 4.
    std::vector<int> holeVibrationStrength = std::vector<int>(4, 0);

    // A ×4 pocket: the full shake and the four glow.
    virtual void PlayFourFeedback();
    // A wrong pocket: half the shake and the due glow.
    virtual void PlayDueFeedback();
    virtual void KingCoverFailBoardGlow();
    // Only on this phone's turn. The multiplier may come from a restored room, so it is held to 1..4.
    virtual void MultiplierVibration(int multiplier);
    virtual void SimpleVibration();
    // The vibration of a multiplier, in ms, as MultiplierVibration gives it.
    int VibrationOf(int multiplier) const;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    Engine::Routine BoarderGlowAnimation(Engine::Gradient gradient);
};

}  // namespace Kovra::Verivi
