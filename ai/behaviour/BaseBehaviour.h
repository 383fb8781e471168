#pragma once

#include <functional>

#include "ai/AIAsset.h"
#include "engine/math/Random.h"

namespace Kovra::Verivi {

class AIAimProfileSelector;
class AIPlayer;
class AIStrikerAimAction;

// A human habit a bot may show for one shot. It receives the aim action holding the searched shot
// and the completion that releases it, and always ends by starting exactly one aiming animation.
class BaseBehaviour : public AIAsset {
public:
    virtual void ExecuteBehaviour(AIPlayer& player, AIAimProfileSelector& selector, AIStrikerAimAction& action,
                                  std::function<void()> onComplete) = 0;

    // Plays the aim action's shot with the animation its difficulty calls for.
    static void ExecuteTakeAimProfile(AIPlayer& player, AIAimProfileSelector& selector, AIStrikerAimAction& action,
                                      std::function<void()> onComplete);

protected:
    // The draws of a behaviour come from the bot's profile's source.
    static Engine::RandomSource& RandomOf(const AIPlayer& player);
};

}  // namespace Kovra::Verivi
