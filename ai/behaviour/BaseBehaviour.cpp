/*
 * Gives the behaviours their common last step, playing the action's shot with the animation that
 * fits its difficulty, and their common source of random numbers.
 */
#include "ai/behaviour/BaseBehaviour.h"

#include <utility>

#include "ai/AIStrikerAimAction.h"
#include "ai/aim/AIAimProfileSelector.h"
#include "ai/aim/TakeAimProfile.h"
#include "ai/behaviour/AIBehaviour.h"
#include "ai/behaviour/BaseBehaviourProfile.h"
#include "board/player/AIPlayer.h"

namespace Kovra::Verivi {

void BaseBehaviour::ExecuteTakeAimProfile(AIPlayer& player, AIAimProfileSelector& selector, AIStrikerAimAction& action,
                                          std::function<void()> onComplete) {
    if (TakeAimProfile* profile = selector.SelectProfileForAimingBasedOnDifficultyOfShot(action.aiShot))
        profile->TakeAim(&player, action.aiShot, std::move(onComplete));
}

// A bot without an AIBehaviour, or one whose profile is not set yet, draws from the gameplay
// source, so the caller gets a usable reference either way.
Engine::RandomSource& BaseBehaviour::RandomOf(const AIPlayer& player) {
    const auto* behaviour = dynamic_cast<const AIBehaviour*>(player.aiBehaviour.get());
    return behaviour != nullptr && behaviour->Profile() != nullptr ? behaviour->Profile()->random()
                                                                   : Engine::Random::Gameplay();
}

}  // namespace Kovra::Verivi
