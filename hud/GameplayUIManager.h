#pragma once

#include "engine/object/Component.h"
#include "engine/object/Event.h"
#include "engine/object/Ref.h"

namespace Kovra::Verivi {

class CoinPocketFeedbackView;

// The striker placement slider, as far as the board reaches into it.
class StrikerPowerView : public Engine::Component {
public:
    // Raised when the player lets go of the slider, after its last value has been reported.
    Engine::Event<> onSliderChangeOver;
    float value = 0.0f;
    // Moves the handle without reporting a change, so the striker is not moved again.
    virtual void SetSliderPosAt(float sliderValue) { value = sliderValue < 0.0f ? 0.0f : (sliderValue > 1.0f ? 1.0f : sliderValue); }
};

// The match screen, as far as the board reaches into it.
class GameplayView : public Engine::Component {
public:
    Engine::Ref<CoinPocketFeedbackView> coinPocketFeedbackView;
    Engine::Ref<StrikerPowerView> strikerPowerView;
};

// The match scene's registry of views, as far as the board reaches into it.
class GameplayUIManager : public Engine::Component {
public:
    static inline Engine::Ref<GameplayUIManager> Instance;
    Engine::Ref<GameplayView> gameplayView;
};

}  // namespace Kovra::Verivi
