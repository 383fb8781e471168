#include "ai/behaviour/BaseBehaviour.h"

#include <utility>

#include "ai/AIStrikerAimAction.h"
#include "ai/aim/AIAimProfileSelector.h"
#include "ai/aim/TakeAimProfile.h"
#include "board/player/AIPlayer.h"

namespace Kovra::Verivi {

void BaseBehaviour::ExecuteTakeAimProfile(AIPlayer& player, AIAimProfileSelector& selector, AIStrikerAimAction& action,
                                          std::function<void()> onComplete) {
    if (TakeAimProfile* profile = selector.SelectProfileForAimingBasedOnDifficultyOfShot(action.aiShot))
        profile->TakeAim(&player, action.aiShot, std::move(onComplete));
}

}  // namespace Kovra::Verivi
