/*
 * Turns the shot into a full-power hit on one of the bot's own coins, taken from the candidates
 * the search left behind, and adds an angle error before aiming it.
 */
#include "ai/behaviour/DefaultJustHitBehaviour.h"

#include <utility>

#include "ai/AIAssetReader.h"
#include "ai/AIStrikerAimAction.h"
#include "ai/behaviour/ErrorForShot.h"
#include "ai/search/AimBot.h"
#include "board/player/AIPlayer.h"
#include "board/player/Striker.h"
#include "board/player/Trajectory.h"

namespace Kovra::Verivi {

void DefaultJustHitBehaviour::ExecuteBehaviour(AIPlayer& player, AIAimProfileSelector& selector,
                                               AIStrikerAimAction& action, std::function<void()> onComplete) {
    const auto* search = dynamic_cast<const AimBot*>(player.aimBot.get());
    const Trajectory* line = player.striker != nullptr ? player.striker->trajectory.get() : nullptr;
    if (search != nullptr) {
        // A later match overwrites an earlier one, so the last JUST_HIT_MY_COIN candidate is
        // played. If there is none, the action keeps its searched shot and power.
        for (const AIShot& candidate : search->aiShots) {
            if (candidate.type != AIShotType::JUST_HIT_MY_COIN) continue;
            action.aiShot = candidate;
            if (line != nullptr) action.aiShot.angle = line->GetAngle(candidate.strikerDir);
            action.aiShot.power = 1.0f;
        }
    }
    // Added after the loop because taking over a candidate replaces the whole shot, angle
    // included. The error therefore also applies to a searched shot that was kept.
    action.aiShot.angle += ErrorForShot::SignedDraw(angleErrorRange.x, angleErrorRange.y, RandomOf(player), false);
    ExecuteTakeAimProfile(player, selector, action, std::move(onComplete));
}

void DefaultJustHitBehaviour::Read(AIAssetReader& reader) { angleErrorRange = reader.Range("angleErrorRange"); }

}  // namespace Kovra::Verivi
