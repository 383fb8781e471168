/*
 * Looks through the search's candidates for a shot of a listed type, makes it the bot's shot and
 * spoils its angle, power and spot with ErrorForShot's helpers. These errors use plain ranges with
 * no streak growth. When no candidate is taken, the shot already in the action is played without
 * added error.
 */
#include "ai/behaviour/ShowOffBehaviour.h"

#include <optional>
#include <utility>

#include "ai/AIAssetReader.h"
#include "ai/AIStrikerAimAction.h"
#include "ai/behaviour/BaseBehaviourProfile.h"
#include "ai/behaviour/ErrorForShot.h"
#include "ai/search/AimBot.h"
#include "board/player/AIPlayer.h"
#include "engine/math/Mathf.h"

namespace Kovra::Verivi {

// The list must not be empty; ExecuteBehaviour checks this first. A type listed twice is twice as
// likely to be drawn.
AIShotType ShowOffBehaviour::GetShotTypeToShowOff(Engine::RandomSource& random) const {
    return shotTypesForShowOff[static_cast<std::size_t>(random.Range(0, static_cast<int>(shotTypesForShowOff.size())))];
}

bool ShowOffBehaviour::IsPositionInside(Engine::Vector3 point, Engine::Vector3 a, Engine::Vector3 b) {
    return ErrorForShot::IsPositionInside(point, a, b);
}

// The amount is drawn before the sign, and MovedSpot falls back to the shot's own spot when no
// other is usable.
Engine::Vector3 ShowOffBehaviour::GetStrikerPosWithError(AIPlayer& player, const AIShot& shot) const {
    Engine::RandomSource& random = RandomOf(player);
    const float e = Engine::Mathf::Clamp01(random.Range(positionError.x, positionError.y));
    const float sign = random.Value() < 0.5f ? -1.0f : 1.0f;
    return ErrorForShot::MovedSpot(player, shot.strikerPos, e, sign, positionFindingSegments);
}

void ShowOffBehaviour::ExecuteBehaviour(AIPlayer& player, AIAimProfileSelector& selector, AIStrikerAimAction& action,
                                        std::function<void()> onComplete) {
    Engine::RandomSource& random = RandomOf(player);
    const auto* search = dynamic_cast<const AimBot*>(player.aimBot.get());
    std::optional<AIShot> taken;
    if (search != nullptr && !shotTypesForShowOff.empty()) {
        for (const AIShot& candidate : search->aiShots) {
            // The type is drawn afresh for each candidate, so with two different types listed, a
            // candidate of either type is taken half the time. The search can therefore end
            // empty-handed even when matching candidates exist.
            if (candidate.type == GetShotTypeToShowOff(random)) {
                taken = candidate;
                break;
            }
        }
    }
    if (taken) {
        action.aiShot = *taken;
        action.SetAIShot();
        // A reference, so the errors below change the action's own shot. They are applied after
        // SetAIShot, which runs on the candidate as searched.
        AIShot& shot = action.aiShot;
        if (isAngleError) shot.angle += ErrorForShot::SignedDraw(angleErrorRange.x, angleErrorRange.y, random, false);
        if (isPowerError) {
            const float err = ErrorForShot::SignedDraw(powerErrorRange.x, powerErrorRange.y, random, false);
            shot.power = ErrorForShot::PowerAfterError(player, shot.power, err, fullPowerShotPossibility, fullPowerRange,
                                                       random, false);
        }
        // Only the spot moves here; the angle and power are not recalculated for it.
        if (isPositionError) shot.strikerPos = GetStrikerPosWithError(player, shot);
    }
    ExecuteTakeAimProfile(player, selector, action, std::move(onComplete));
}

void ShowOffBehaviour::Read(AIAssetReader& reader) {
    const Engine::Json& types = reader.Array("shotTypesForShowOff");
    for (std::size_t i = 0; i < types.size(); ++i) {
        const std::string label = "shotTypesForShowOff[" + std::to_string(i) + "]";
        bool known = false;
        for (int t = 0; t < kAIShotTypeCount; ++t) {
            // Entries are matched by the type's exact name, and the string test comes first so
            // that get is not called on another kind of value.
            if (types[i].is_string() && AIShotTypeName(static_cast<AIShotType>(t)) == types[i].get<std::string>()) {
                shotTypesForShowOff.push_back(static_cast<AIShotType>(t));
                known = true;
            }
        }
        if (!known) reader.Fail(label, "is not a shot type");
    }
    // Unlike ErrorForShot, no field here is treated as optional.
    isAngleError = reader.Bool("isAngleError");
    angleErrorRange = reader.Range("angleErrorRange");
    isPowerError = reader.Bool("isPowerError");
    powerErrorRange = reader.Range("powerErrorRange");
    fullPowerShotPossibility = reader.Float("fullPowerShotPossibility");
    fullPowerRange = reader.Ranges("fullPowerRange");
    if (fullPowerShotPossibility > 0.0f && fullPowerRange.empty())
        reader.Fail("fullPowerRange", "needs a band when fullPowerShotPossibility is above 0");
    isPositionError = reader.Bool("isPositionError");
    positionFindingSegments = reader.Int("positionFindingSegments");
    positionError = reader.Range("positionError");
}

}  // namespace Kovra::Verivi
