/*
 * Runs the bot's side of a turn. A resumed turn goes through CheckForTurn, which ends it, restarts
 * the timer or forces a shot; a forced shot waits in a coroutine until the search has candidates,
 * and SetAndMakeShot then places the striker, sets the aim and shoots. TurnOver clears the turn's
 * leftovers and passes play on. Coroutines are stopped at each of these changes, so that one
 * turn's pending shot cannot fire in another.
 */
#include "board/player/AIPlayer.h"

#include "engine/object/Instantiate.h"

#include "board/match/IMatchHost.h"
#include "board/match/IMatchMode.h"
#include "board/match/IMatchVariant.h"
#include "board/match/NextTurnData.h"
#include "board/match/PlayerTeam.h"
#include "board/match/ShotInfo.h"
#include "board/player/ActionHandler.h"
#include "board/player/BotAimAction.h"
#include "board/player/PlayerSide.h"
#include "board/player/ProfileSetUp.h"
#include "board/player/Striker.h"
#include "board/player/Trajectory.h"
#include "board/table/Verivi.h"
#include "board/table/VerivisHolder.h"
#include "board/views/PlayerTeamView.h"
#include "core/IGameManager.h"
#include "core/Logger.h"
#include "engine/routine/Waits.h"

namespace Kovra::Verivi {

// Null when there is no handler, no aim action, or one of another kind, so callers must check.
BotAimAction* AIPlayer::AimAction() const {
    return actionHandler ? dynamic_cast<BotAimAction*>(actionHandler->strikerAimAction.get()) : nullptr;
}

void AIPlayer::Init(PlayerSide* playerSide, int playerIndex, PlayerTeam* playerTeam) {
    StopAllCoroutines();
    BasePlayer::Init(playerSide, playerIndex, playerTeam);
}

void AIPlayer::OnlineInit(PlayerSide* playerSide, int playerIndex, PlayerTeam* playerTeam, int teamIndex) {
    PlayerProfile profile;
    // A null team or an index outside the list leaves the default profile, and the setup still
    // runs with it.
    if (playerTeam != nullptr && teamIndex >= 0 && teamIndex < static_cast<int>(playerTeam->playerProfiles.size()))
        profile = playerTeam->playerProfiles[static_cast<std::size_t>(teamIndex)];
    SetUpFromProfile(*this, playerSide, playerIndex, playerTeam, profile);
}

void AIPlayer::SetCurrentStrikerStats(int strikerLevel) { currentStrikerStats = StatsAtLevel(strikerInfo, strikerLevel); }

void AIPlayer::SetParameters() { ApplyStrikerStats(currentStrikerStats); }

void AIPlayer::ChangePlayerCoinSprites(int puckIndex) { ChangeCoinSprites(team, puckIndex); }

void AIPlayer::TurnStart(bool firstTurn) {
    // A shot still waiting from an earlier turn must end before the base class begins this one.
    StopAllCoroutines();
    BasePlayer::TurnStart(firstTurn);
}

void AIPlayer::OnTurnResume(float time) {
    if (team != nullptr) team->isMyTeamTurn = true;
    ResumeTurnShell();
    CheckForTurn(time);
    if (team != nullptr && Verivi::Instance) Verivi::Instance->SetShining(team->coinType, true);
    Logger::Log("Turn Resume");
}

void AIPlayer::CheckForTurn(float time) {
    IMatchVariant* game = IMatchHost::Variant();
    // The shot was played before the pause, so the turn is only closed; shooting again would give
    // the bot a second shot.
    if (game != nullptr && game->CurrentShot().isTurnPlayed) {
        TurnOver();
        return;
    }
    // An online bot only gets its timer back here; no shot is forced.
    if (type == PlayerType::ONLINE_BOT) {
        if (IMatchMode* mode = IMatchHost::Mode())
            mode->ResumeTimer(time, team);
        return;
    }
    Logger::Log("Turn Not Played");
    // If no candidate is ready, this leaves a coroutine polling for one, and the search started
    // next supplies it.
    StopAllCoAndPlayShot(RESUME_SHOT_WAIT);
    if (aimBot) aimBot->StartCalculation(nullptr, RESUME_SEARCH_DELAY);
}

bool AIPlayer::IsShotUnderWay() const {
    IMatchVariant* game = IMatchHost::Variant();
    if (game != nullptr && game->CurrentShot().isTurnPlayed) return true;
    // The power action is tested for null first, so a missing one cannot match an empty
    // currentAction and pass for a shot in progress.
    return actionHandler && actionHandler->strikerPowerAction &&
           actionHandler->currentAction.get() == actionHandler->strikerPowerAction.get();
}

// With candidates ready the shot is made at once and waitTime is ignored; otherwise waitTime
// counts from the frame in which candidates are first seen, not from this call.
void AIPlayer::StopAllCoAndPlayShot(float waitTime) {
    // Once released, the shot's striker and coins are the physics' own.
    if (IsShotUnderWay()) return;
    StopAllCoroutines();
    if (aimBot && aimBot->HasShots()) {
        SetAndMakeShot();
        return;
    }
    StartCoroutine(WaitForCandidatesAndShoot(waitTime));
}

Engine::Routine AIPlayer::WaitForCandidatesAndShoot(float waitTime) {
    Logger::Log("Co Start");
    while (!aimBot || !aimBot->HasShots()) co_await Engine::NextFrame{};
    co_await Engine::WaitForSeconds{waitTime};
    Logger::Log("Action Call");
    // Keep this last: SetAndMakeShot stops this player's coroutines, this one included.
    SetAndMakeShot();
}

void AIPlayer::SetAndMakeShot() {
    // Asked again because the shot may have been released while the coroutine waited.
    if (IsShotUnderWay()) return;
    Logger::Log("Shoot");
    if (aimBot) aimBot->StopAllCoroutines();
    // An aim the finished search started while this shot waited ends here, without its release.
    StopAllCoroutines();
    BotAimAction* aim = AimAction();
    if (aim == nullptr) return;
    // Has to precede the lines below, which take the striker position, angle and power from
    // aiShot.
    aim->SetRandomShot();
    if (striker != nullptr && side != nullptr) {
        const Engine::Vector3 spot = side->GetStrikerPosition(aim->aiShot.strikerPos);
        striker->SetStrikerIfPositionValid(spot);
        // The hit starts from the placement ratio, so the ratio must name the chosen spot.
        aim->currentRatio = striker->GetBaselineRatio(spot);
    }
    if (striker != nullptr && striker->trajectory)
        striker->trajectory->SetTrajactoryFromDirectionAndPowerValue(aim->aiShot.angle, aim->aiShot.power);
    aim->Shoot();
}

// Without a running match variant nothing is touched, not even the coroutines.
void AIPlayer::TurnOver() {
    IMatchVariant* game = IMatchHost::Variant();
    if (game == nullptr) return;
    if (aiChat) {
        aiChat->CanSendMessage(true);
        aiChat->CheckForPendingMessages();
    }
    StopAllCoroutines();
    BasePlayer::TurnOver();
    if (aiBehaviour) aiBehaviour->OnResetCoinStreak();
    if (striker != nullptr && striker->trajectory) striker->trajectory->isGuideOn = false;
    if (VerivisHolder::Instance) VerivisHolder::Instance->ColorOut();
    // Comes last, so the streak, guide and holder colour are reset before the next turn begins.
    game->StartNextTurn();
}

void AIPlayer::SetAIMBot() {
    if (!aiBehaviour) return;
    // The search is handed the profile even when it is null; the aim action gets its difficulty
    // only from a real one.
    if (aimBot) aimBot->Init(aiBehaviour->currentBehaviourProfile);
    BotAimAction* aim = AimAction();
    if (aim != nullptr && aiBehaviour->currentBehaviourProfile != nullptr)
        aim->SetDifficultyProfiles(aiBehaviour->currentBehaviourProfile->takeAimProfiles);
}

void AIPlayer::SendChatMessage(int messageIndex) {
    if (team != nullptr && team->view != nullptr) team->view->ShowMessage(messageIndex, 0);
}

void AIPlayer::RegisterStrikerActions() {
    if (striker == nullptr) return;
    onDragOver.Add(striker, &Striker::OnDragRelease);
    onDragStart.Add(striker, &Striker::CircleOnDrag);
    onSliderPress.Add(striker, &Striker::CircleOnSliderPress);
    onSliderPressOver.Add(striker, &Striker::OnSliderRelease);
}

// Mirrors the four Adds above. Handlers are matched by object and method, so this must run while
// striker is still the one that was registered.
void AIPlayer::DeregisterStrikerActions() {
    if (striker == nullptr) return;
    onDragOver.Remove(striker, &Striker::OnDragRelease);
    onDragStart.Remove(striker, &Striker::CircleOnDrag);
    onSliderPress.Remove(striker, &Striker::CircleOnSliderPress);
    onSliderPressOver.Remove(striker, &Striker::OnSliderRelease);
}

// Points a clone's references at its own parts; a new Ref member of this class needs a line here
// too.
void AIPlayer::RemapReferences(const Engine::CloneContext& ctx) {
    BasePlayer::RemapReferences(ctx);
    ctx.Remap(aimBot);
    ctx.Remap(aiBehaviour);
    ctx.Remap(aiChat);
}

}  // namespace Kovra::Verivi
