/*
 * Picks, from the search's candidates, the shot whose striker spot lies nearest the middle of the
 * baseline and then plays it through the shared aiming routine. Without a search, a side or a
 * suitable candidate, the shot already in the action is played.
 */
#include "ai/behaviour/LazyBehaviour.h"

#include <utility>

#include "ai/AIStrikerAimAction.h"
#include "ai/search/AimBot.h"
#include "board/player/AIPlayer.h"
#include "board/player/PlayerSide.h"

namespace Kovra::Verivi {

void LazyBehaviour::ExecuteBehaviour(AIPlayer& player, AIAimProfileSelector& selector, AIStrikerAimAction& action,
                                     std::function<void()> onComplete) {
    const auto* search = dynamic_cast<const AimBot*>(player.aimBot.get());
    if (search != nullptr && player.side != nullptr) {
        const Engine::Vector3 middle = (player.side->left->position() + player.side->right->position()) * 0.5f;
        // Also acts as a limit: a spot 100 or more from the middle is not taken.
        float best = 100.0f;
        for (const AIShot& candidate : search->aiShots) {
            if (candidate.type == AIShotType::JUST_HIT_MY_COIN) continue;
            const float d = Engine::Vector3::Distance(candidate.strikerPos, middle);
            // The strict comparison keeps the earlier candidate: distances 3, 1, 1 select the
            // second.
            if (d < best) {
                action.aiShot = candidate;
                best = d;
            }
        }
    }
    action.SetAIShot();
    ExecuteTakeAimProfile(player, selector, action, std::move(onComplete));
}

void LazyBehaviour::Read(AIAssetReader&) {}

}  // namespace Kovra::Verivi
