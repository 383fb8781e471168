/*
 * Keeps the bot's aim within a range of angles by swapping a shot outside it for a searched
 * candidate inside it. The angle comes from the striker's aim line, and the same range test judges
 * both the current shot and the candidates.
 */
#include "ai/behaviour/NoHomeShotsBehaviour.h"

#include <utility>

#include "ai/AIAssetReader.h"
#include "ai/AIStrikerAimAction.h"
#include "ai/search/AimBot.h"
#include "board/player/AIPlayer.h"
#include "board/player/Striker.h"
#include "board/player/Trajectory.h"

namespace Kovra::Verivi {

float NoHomeShotsBehaviour::FindAngleForTheShot(AIPlayer& player, const AIShot& shot) const {
    const Trajectory* line = player.striker != nullptr ? player.striker->trajectory.get() : nullptr;
    // Without an aim line every shot measures 0, so the range test then depends only on whether
    // the range contains 0.
    return line != nullptr ? line->GetAngle(shot.strikerDir) : 0.0f;
}

bool NoHomeShotsBehaviour::CheckIfShotIsWithinAllowedRange(AIPlayer& player, const AIShot& shot) const {
    const float angle = FindAngleForTheShot(player, shot);
    return allowedAngleRange.x <= angle && angle <= allowedAngleRange.y;
}

void NoHomeShotsBehaviour::ExecuteBehaviour(AIPlayer& player, AIAimProfileSelector& selector, AIStrikerAimAction& action,
                                            std::function<void()> onComplete) {
    const auto* search = dynamic_cast<const AimBot*>(player.aimBot.get());
    if (!CheckIfShotIsWithinAllowedRange(player, action.aiShot) && search != nullptr) {
        // Runs through the whole list, so a later match overrides an earlier one: with a range of
        // -60 to 60 and candidates at 30, 70 and -10, the shot at -10 is played. With no match the
        // original shot stands.
        for (const AIShot& candidate : search->aiShots) {
            if (!CheckIfShotIsWithinAllowedRange(player, candidate)) continue;
            action.aiShot = candidate;
            action.SetAIShot();
        }
    }
    ExecuteTakeAimProfile(player, selector, action, std::move(onComplete));
}

void NoHomeShotsBehaviour::Read(AIAssetReader& reader) { allowedAngleRange = reader.Range("allowedAngleRange"); }

}  // namespace Kovra::Verivi
