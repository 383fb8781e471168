/*
 * Carries the bot's aim from the shot search to the released hit. Activate shows the aim line and
 * starts the search; its callback takes the first shot found, works out angle and power, and hands
 * over to the behaviour, whose final callback releases the hit through OnShoot. Shoot and the
 * delayed ShootWithPower end in OnShoot too, so the checks against a second release sit there.
 * aiShot is the state these paths share, and SetRandomShot may replace it while an aim runs.
 * Player, search and line are looked up on each use and may be null.
 */
#include "ai/AIStrikerAimAction.h"

#include <utility>

#include "ai/AIChat.h"
#include "ai/behaviour/AIBehaviour.h"
#include "ai/search/AimBot.h"
#include "ai/WorldPosition.h"
#include "board/match/IMatchHost.h"
#include "board/match/IMatchVariant.h"
#include "board/match/ShotInfo.h"
#include "board/physics/PhysicsMath.h"
#include "board/player/AIPlayer.h"
#include "board/player/ActionHandler.h"
#include "board/player/PlayerSide.h"
#include "board/player/Striker.h"
#include "board/player/Trajectory.h"
#include "board/table/Coin.h"
#include "board/table/VeriviHole.h"
#include "engine/math/Mathf.h"
#include "engine/object/Instantiate.h"
#include "engine/routine/Waits.h"

namespace Kovra::Verivi {

using Engine::Mathf;
using Engine::Vector3;
using kovra::Verivi2D::Physics::PhysicsMath;

namespace {

// Min(v, 1), or 0 below 0; NaN passes as the comparisons let it.
float Share(float v) { return v < 0.0f ? 0.0f : Mathf::Min(v, 1.0f); }

}  // namespace

// Null without a handler, or when the player is not an AIPlayer, so callers must test the result.
AIPlayer* AIStrikerAimAction::Bot() const {
    return actionHandler ? dynamic_cast<AIPlayer*>(actionHandler->player.get()) : nullptr;
}

AimBot* AIStrikerAimAction::Search() const {
    AIPlayer* bot = Bot();
    return bot != nullptr ? dynamic_cast<AimBot*>(bot->aimBot.get()) : nullptr;
}

Trajectory* AIStrikerAimAction::Line() const {
    BasePlayer* player = actionHandler ? actionHandler->player.get() : nullptr;
    return player != nullptr && player->striker != nullptr ? player->striker->trajectory.get() : nullptr;
}

float AIStrikerAimAction::TotalPowerTravelDistance() const {
    return totalPowerTravelDistance * LEG_LENGTH / (travelConstant * 1.41f);
}

void AIStrikerAimAction::Activate() {
    if (isActive) return;
    // Set before the search starts, because the search's callback plays nothing while this is
    // false. The test above keeps a repeated call from starting a second search.
    isActive = true;
    setEnabled(true);
    if (Trajectory* line = Line()) line->Show(true);
    if (AIPlayer* bot = Bot(); bot != nullptr && bot->aimBot) {
        // The search may finish after this component is gone, so the callback holds a Ref and
        // tests it instead of capturing a bare this.
        Engine::Ref<AIStrikerAimAction> self(this);
        bot->aimBot->StartCalculation(
            [self] {
                if (self) self->CallAIProfileToMakeShot();
            },
            SEARCH_DELAY);
    }
}

void AIStrikerAimAction::Deactivate() {
    if (!isActive) return;
    isActive = false;
    setEnabled(false);
    if (Trajectory* line = Line()) line->Hide();
}

void AIStrikerAimAction::CallAIProfileToMakeShot() {
    // A search that outlived its turn (the turn ended, or a forced shot went) plays nothing.
    if (!isActive) return;
    AIPlayer* bot = Bot();
    AimBot* search = Search();
    if (bot == nullptr || search == nullptr || search->aiShots.empty()) return;
    // The chat is silenced only once there is a shot to play; from here until the turn's finish
    // its messages wait in the slot.
    if (auto* chat = dynamic_cast<AIChat*>(bot->aiChat.get())) chat->OnAITurnExecutionStart();
    // A copy, so the angle and power set below do not change the search's own list.
    aiShot = search->aiShots.front();
    search->DrawShot(aiShot);
    if (Trajectory* line = Line()) aiShot.angle = line->GetAngle(aiShot.strikerDir);
    aiShot.power = CalculatePower(aiShot);
    // Saved after angle and power are filled in. SetRandomShot later compares against this shot's
    // coin to pick a different one.
    search->lastPlayedAIShot = aiShot;
    auto* behaviour = dynamic_cast<AIBehaviour*>(bot->aiBehaviour.get());
    if (behaviour == nullptr) return;
    // The power is read when the aim ends: a behaviour may have put another shot in meanwhile.
    Engine::Ref<AIStrikerAimAction> self(this);
    behaviour->ExecuteBehaviour(bot, aiAimProfileSelector.get(), this, [self] {
        if (self) self->OnShoot(self->aiShot.power);
    });
}

// Power is the shot's length as a share of the full-power distance, plus up to 0.2 for the cut
// angle and a fixed extra for some types. With half the distance and a 45 degree cut, both shares
// are 0.5: a direct shot gets 0.5 + 0.1 = 0.6, a rebound 0.7 and a third-pocket shot 0.75.
float AIStrikerAimAction::CalculatePower(const AIShot& shot) {
    const float d = TotalPowerTravelDistance();
    // A full-power distance of 0 gives no length share instead of a division by zero.
    const float lengthShare = d == 0.0f ? 0.0f : Share(GetShotLengthForPowerCalculcation(shot) / d);
    const float angleShare = Share(GetShotAngleForPowerCalculcation(shot) / 90.0f);
    float raw = 0.0f;
    switch (shot.type) {
        case AIShotType::DIRECT_POCKET: raw = lengthShare + 0.2f * angleShare; break;
        case AIShotType::THIRD_POCKET: raw = lengthShare + 0.2f * angleShare + 0.15f; break;
        case AIShotType::REBOUNCE_POCKET: raw = lengthShare + 0.2f * angleShare + 0.1f; break;
        case AIShotType::FOLLOW_POCKET: {
            // A follow shot is measured as pocket to coin plus striker to coin, without the
            // intermediate hits. A sum of 0.6 of the full distance gives 0.65 before the angle's
            // part; at a full distance of 0 only the 0.05 remains.
            float follow = 0.05f;
            if (d != 0.0f) {
                const Vector3 coin = WorldPosition(shot.coin.get());
                const float q = (Vector3::Distance(WorldPosition(shot.hole.get()), coin) + Vector3::Distance(shot.strikerPos, coin)) / d;
                follow = q < 0.0f ? 0.05f : Mathf::Min(q, 1.0f) + 0.05f;
            }
            raw = follow + 0.2f * angleShare;
            break;
        }
        case AIShotType::JUST_HIT_MY_COIN:
        // Length and angle play no part here. Each call draws anew, so working out the same shot
        // twice can give two different powers.
        case AIShotType::JUST_HIT_MY_COIN_WITH_REBOUNCE: raw = random_->Range(0.9f, 1.0f); break;
        case AIShotType::NONE: raw = 0.0f; break;
    }
    const Trajectory* line = Line();
    const float floor = line != nullptr ? line->minPowerOffset : 0.0f;
    // Sums above 1 are cut to 1, and weak ones are raised to the line's minimum, so even NONE
    // yields that minimum. The floor is tested first and would win if it were above 1.
    return raw < floor ? floor : Mathf::Min(raw, 1.0f);
}

float AIStrikerAimAction::GetShotLengthForPowerCalculcation(const AIShot& shot) const {
    const auto& hits = shot.intermediateHits;
    if (hits.empty()) return Vector3::Distance(WorldPosition(shot.hole.get()), shot.strikerPos);
    // The hits run from the pocket's end back to the striker, so the path is pocket to first hit,
    // hit to hit, last hit to striker. Legs of 3, 2 and 4 give 9.
    float length = Vector3::Distance(WorldPosition(shot.hole.get()), hits.front()->point);
    // Written as i + 1 < size so that a single hit adds no middle leg.
    for (std::size_t i = 0; i + 1 < hits.size(); ++i) length += Vector3::Distance(hits[i]->point, hits[i + 1]->point);
    return length + Vector3::Distance(hits.back()->point, shot.strikerPos);
}

float AIStrikerAimAction::GetShotAngleForPowerCalculcation(const AIShot& shot) const {
    // Without hits there is no outgoing direction to compare, so the angle adds no power.
    if (shot.intermediateHits.empty()) return 0.0f;
    const Vector3 toCoin = (WorldPosition(shot.coin.get()) - WorldPosition(shot.hole.get())).normalized();
    return PhysicsMath::AngleDeg(toCoin, shot.intermediateHits.front()->outDir);
}

void AIStrikerAimAction::SetAIShot() {
    // Brings power and angle in line with whatever shot aiShot now holds. For the just-hit types
    // this draws a new power.
    aiShot.power = CalculatePower(aiShot);
    if (Trajectory* line = Line()) aiShot.angle = line->GetAngle(aiShot.strikerDir);
}

void AIStrikerAimAction::OnShoot(float power) {
    // A shot is released once: a forced shot may already have gone while an aim still ran.
    if (ActionHandler* handler = actionHandler.get();
        handler != nullptr && handler->strikerPowerAction && handler->currentAction.get() == handler->strikerPowerAction.get())
        return;
    // Without a running variant this check is passed over and the shot goes on.
    if (IMatchVariant* game = IMatchHost::Variant(); game != nullptr && game->CurrentShot().isTurnPlayed) return;
    // The hit starts from the placement ratio; a bot places its striker without the slider, so the
    // ratio follows the spot its aim left it on.
    BasePlayer* player = actionHandler ? actionHandler->player.get() : nullptr;
    if (player != nullptr && player->striker != nullptr)
        currentRatio = player->striker->GetBaselineRatio(player->striker->transform()->position());
    // Comes last because the hit uses the ratio stored just above.
    StrikerAimAction::OnShoot(power);
}

void AIStrikerAimAction::Shoot() { OnShoot(aiShot.power); }

void AIStrikerAimAction::SetRandomShot() {
    AimBot* search = Search();
    if (search == nullptr || search->aiShots.empty()) return;
    const auto& shots = search->aiShots;
    // Starts from the first shot and keeps it unless it plays the same coin as the last one. With
    // shots on coins A, A, B after a shot on A, the third is taken.
    aiShot = shots.front();
    const Coin* last = search->lastPlayedAIShot.coin.get();
    if (last != nullptr && aiShot.coin.get() == last) {
        bool found = false;
        for (const AIShot& s : shots) {
            if (s.coin.get() != last) {
                aiShot = s;
                found = true;
                break;
            }
        }
        // Every shot plays the last coin, so any of them may be drawn, the previous one included.
        // The upper bound is exclusive, which keeps the index inside the list.
        if (!found) aiShot = shots[static_cast<std::size_t>(random_->Range(0, static_cast<int>(shots.size())))];
    }
    if (Trajectory* line = Line()) aiShot.angle = line->GetAngle(aiShot.strikerDir);
    aiShot.power = CalculatePower(aiShot);
    // Remembered as played, so that another call moves off this coin in turn.
    search->lastPlayedAIShot = aiShot;
}

// Replaces the selector's whole list instead of adding to it; without a selector the profiles are
// dropped.
void AIStrikerAimAction::SetDifficultyProfiles(const std::vector<DifficultyProfile>& profiles) {
    if (aiAimProfileSelector) aiAimProfileSelector->difficultyProfiles = profiles;
}

void AIStrikerAimAction::SetTargetAngle(const AIShot& shot, float power) {
    BasePlayer* player = actionHandler ? actionHandler->player.get() : nullptr;
    // A spot that is not valid leaves the striker where it stands, while the line below still
    // turns to the shot's direction.
    if (player != nullptr && player->striker != nullptr && player->striker->IsPositionValid(shot.strikerPos))
        player->striker->SetStrikerIfPositionValid(shot.strikerPos);
    if (Trajectory* line = Line()) line->SetTrajactoryFromDirectionAndPowerValue(shot.strikerDir, power);
}

// Draws the line at full power; aiShot.power keeps its own value for the release.
void AIStrikerAimAction::SetAiShotAngleOnly() { SetTargetAngle(aiShot, 1.0f); }

// The power is fixed when the wait starts, so a shot swapped in meanwhile does not change it,
// unlike on the behaviour's path.
void AIStrikerAimAction::StartFillPowerCoroutine() { StartCoroutine(ShootWithPower(aiShot.power)); }

Engine::Routine AIStrikerAimAction::ShootWithPower(float power) {
    // The whole-number draw excludes its upper end, so the wait is 1 or 2 seconds. A shot that
    // went out in the meantime is caught by the checks in OnShoot.
    co_await Engine::WaitForSeconds{static_cast<float>(random_->Range(1, 3))};
    OnShoot(power);
}

void AIStrikerAimAction::RemapReferences(const Engine::CloneContext& ctx) {
    BotAimAction::RemapReferences(ctx);
    // The selector is the reference added at this level; the base call before it handles its own.
    ctx.Remap(aiAimProfileSelector);
}

}  // namespace Kovra::Verivi
