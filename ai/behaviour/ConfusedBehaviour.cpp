/*
 * Makes the bot aim at a few other found shots before it plays the real one. ExecuteBehaviour
 * builds the list shots with the decoys first and the real shot last, and MakeThisShot walks it
 * one animation at a time, each completion starting the next. The list is a member that those
 * later callbacks index, so it must stay unchanged until the real shot is aimed.
 */
#include "ai/behaviour/ConfusedBehaviour.h"

#include <algorithm>
#include <string>
#include <utility>

#include "ai/AIAssetReader.h"
#include "ai/AIStrikerAimAction.h"
#include "ai/aim/AIAimProfileSelector.h"
#include "ai/aim/TakeAimProfile.h"
#include "ai/search/AimBot.h"
#include "board/player/AIPlayer.h"
#include "board/player/Striker.h"
#include "board/player/Trajectory.h"
#include "core/Logger.h"
#include "engine/object/Ref.h"

namespace Kovra::Verivi {

namespace {

// Leaves out angle and power: they are filled in only after a candidate has passed this test, so
// comparing them could let the same shot through twice.
bool SameShot(const AIShot& a, const AIShot& b) {
    return a.type == b.type && a.coin == b.coin && a.hole == b.hole && a.strikerPos == b.strikerPos &&
           a.strikerDir == b.strikerDir && a.intermediateHits == b.intermediateHits;
}

}  // namespace

void ConfusedBehaviour::ExecuteBehaviour(AIPlayer& player, AIAimProfileSelector& selector, AIStrikerAimAction& action,
                                         std::function<void()> onComplete) {
    shots.clear();
    Engine::RandomSource& random = RandomOf(player);
    // The casts drop fractions, and both ends can be drawn. One of the n shots is the real one,
    // which leaves n - 1 attempts at a decoy: a draw of 3 gives two attempts, and a draw of 1 goes
    // straight to the real shot.
    const int n = random.RangeIntInclusive(static_cast<int>(numberOfConfusions.x), static_cast<int>(numberOfConfusions.y));
    const auto* search = dynamic_cast<const AimBot*>(player.aimBot.get());
    const Trajectory* line = player.striker != nullptr ? player.striker->trajectory.get() : nullptr;
    for (int i = 0; search != nullptr && !search->aiShots.empty() && i < n - 1; ++i) {
        AIShot candidate = search->aiShots[static_cast<std::size_t>(random.Range(0, static_cast<int>(search->aiShots.size())))];
        // A repeat uses the attempt up: the bot may hesitate less than it drew.
        if (SameShot(candidate, action.aiShot)) continue;
        if (std::any_of(shots.begin(), shots.end(), [&](const AIShot& s) { return SameShot(s, candidate); })) continue;
        if (line != nullptr) candidate.angle = line->GetAngle(candidate.strikerDir);
        candidate.power = action.CalculatePower(candidate);
        shots.push_back(candidate);
    }
    Logger::Log("Confused Shots : " + std::to_string(shots.size()));
    // Has to come last, because MakeThisShot recognises the real shot by its place at the end.
    shots.push_back(action.aiShot);
    MakeThisShot(player, selector, std::move(onComplete), 0);
}

// With two decoys, steps 0 and 1 use the confused animation and step 2 the default one. Only that
// last step hands over the caller's onComplete; the earlier ones just carry a copy along.
void ConfusedBehaviour::MakeThisShot(AIPlayer& player, AIAimProfileSelector& selector, std::function<void()> onComplete,
                                     int shotNumber) {
    const auto k = static_cast<std::size_t>(shotNumber);
    if (k >= shots.size()) return;
    if (k + 1 == shots.size()) {
        if (selector.defaultProfile) selector.defaultProfile->TakeAim(&player, shots[k], std::move(onComplete));
        return;
    }
    if (!selector.confusedProfile) return;
    // Each abandoned aim hands on to the next once it has withdrawn.
    Engine::Ref<AIPlayer> bot(&player);
    // The next step runs later from a callback, so the player and selector are held as Refs and
    // tested again there; if either is gone, the chain stops.
    Engine::Ref<AIAimProfileSelector> pick(&selector);
    selector.confusedProfile->TakeAim(&player, shots[k], [this, bot, pick, onComplete, shotNumber] {
        if (bot && pick) MakeThisShot(*bot, *pick, onComplete, shotNumber + 1);
    });
}

void ConfusedBehaviour::Read(AIAssetReader& reader) {
    numberOfConfusions = reader.Range("numberOfConfusions");
    if (numberOfConfusions.x < 1.0f) reader.Fail("numberOfConfusions", "needs at least one shot, the real one");
}

}  // namespace Kovra::Verivi
