#pragma once

#include "engine/object/Component.h"
#include "engine/object/Ref.h"

namespace Kovra::Verivi {

class CoinPocketFeedbackView;

// The match screen, as far as the board reaches into it.
class GameplayView : public Engine::Component {
public:
    Engine::Ref<CoinPocketFeedbackView> coinPocketFeedbackView;
};

// The match scene's registry of views, as far as the board reaches into it.
class GameplayUIManager : public Engine::Component {
public:
    static inline Engine::Ref<GameplayUIManager> Instance;
    Engine::Ref<GameplayView> gameplayView;
};

}  // namespace Kovra::Verivi
