#include "board/player/AIPlayer.h"

#include "engine/object/Instantiate.h"

#include "ai/AIStrikerAimAction.h"
#include "board/player/PlayerSide.h"
#include "board/player/ProfileSetUp.h"
#include "board/player/Striker.h"
#include "board/player/Trajectory.h"
#include "board/table/Verivi.h"
#include "board/table/VerivisHolder.h"
#include "core/GameManager.h"
#include "core/Logger.h"
#include "engine/routine/Waits.h"
#include "hud/PlayerTeamView.h"
#include "rules/BaseGameMode.h"
#include "rules/BaseVeriviGame.h"
#include "rules/PlayerTeam.h"

namespace Kovra::Verivi {

namespace {
BaseVeriviGame* CurrentGame() { return GameManager::Instance ? GameManager::Instance->currentVeriviGame : nullptr; }
}  // namespace

AIStrikerAimAction* AIPlayer::BotAimAction() const {
    return actionHandler ? dynamic_cast<AIStrikerAimAction*>(actionHandler->strikerAimAction.get()) : nullptr;
}

void AIPlayer::Init(PlayerSide* playerSide, int playerIndex, PlayerTeam* playerTeam) {
    StopAllCoroutines();
    BasePlayer::Init(playerSide, playerIndex, playerTeam);
}

void AIPlayer::OnlineInit(PlayerSide* playerSide, int playerIndex, PlayerTeam* playerTeam, int teamIndex) {
    PlayerProfile profile;
    if (playerTeam != nullptr && teamIndex >= 0 && teamIndex < static_cast<int>(playerTeam->playerProfiles.size()))
        profile = playerTeam->playerProfiles[static_cast<std::size_t>(teamIndex)];
    SetUpFromProfile(*this, playerSide, playerIndex, playerTeam, profile);
}

void AIPlayer::SetCurrentStrikerStats(int strikerLevel) { currentStrikerStats = StatsAtLevel(strikerInfo, strikerLevel); }

void AIPlayer::SetParameters() { ApplyStrikerStats(currentStrikerStats); }

void AIPlayer::ChangePlayerCoinSprites(int puckIndex) { ChangeCoinSprites(team, puckIndex); }

void AIPlayer::TurnStart(bool firstTurn) {
    StopAllCoroutines();
    BasePlayer::TurnStart(firstTurn);
}

void AIPlayer::OnTurnResume(float time) {
    isMyTurn = true;
    if (team != nullptr) team->isMyTeamTurn = true;
    if (striker != nullptr) {
        if (striker->trajectory) striker->trajectory->ResetTrajectory();
        striker->ShowWithoutAnimation();
    }
    ActivateInitialAction();
    if (team != nullptr && team->view != nullptr) {
        team->view->SetTurnStart(team->GetIndexOfPlayerInTeam(this));
        team->view->ShowTurnChangeAnimation(team->GetIndexOfPlayerInTeam(this));
    }
    if (BaseVeriviGame* game = CurrentGame()) game->OnTurnResume();
    AnimateCamera();
    CheckForTurn(time);
    if (team != nullptr && Verivi::Instance) Verivi::Instance->SetShining(team->coinType, true);
    Logger::Log("Turn Resume");
}

void AIPlayer::CheckForTurn(float time) {
    BaseVeriviGame* game = CurrentGame();
    if (game != nullptr && game->shotInfo.isTurnPlayed) {
        TurnOver();
        return;
    }
    if (type == PlayerType::ONLINE_BOT) {
        if (BaseGameMode* mode = GameManager::Instance ? GameManager::Instance->currentGameMode : nullptr)
            mode->ResumeTimer(time, team);
        return;
    }
    Logger::Log("Turn Not Played");
    StopAllCoAndPlayShot(RESUME_SHOT_WAIT);
    if (aimBot) aimBot->StartCalculation(nullptr, RESUME_SEARCH_DELAY);
}

void AIPlayer::StopAllCoAndPlayShot(float waitTime) {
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
    SetAndMakeShot();
}

void AIPlayer::SetAndMakeShot() {
    Logger::Log("Shoot");
    if (aimBot) aimBot->StopAllCoroutines();
    AIStrikerAimAction* aim = BotAimAction();
    if (aim == nullptr) return;
    aim->SetRandomShot();
    if (striker != nullptr && side != nullptr)
        striker->SetStrikerIfPositionValid(side->GetStrikerPosition(aim->aiShot.strikerPos));
    if (striker != nullptr && striker->trajectory)
        striker->trajectory->SetTrajactoryFromDirectionAndPowerValue(aim->aiShot.angle, aim->aiShot.power);
    aim->Shoot();
}

void AIPlayer::TurnOver() {
    BaseVeriviGame* game = CurrentGame();
    if (game == nullptr) return;
    if (aiChat) {
        aiChat->CanSendMessage = true;
        aiChat->CheckForPendingMessages();
    }
    StopAllCoroutines();
    BasePlayer::TurnOver();
    if (aiBehaviour) aiBehaviour->OnResetCoinStreak();
    if (striker != nullptr && striker->trajectory) striker->trajectory->isGuideOn = false;
    if (VerivisHolder::Instance) VerivisHolder::Instance->ColorOut();
    game->StartNextTurn();
}

void AIPlayer::SetAIMBot() {
    if (!aiBehaviour) return;
    if (aimBot) aimBot->Init(aiBehaviour->currentBehaviourProfile);
    AIStrikerAimAction* aim = BotAimAction();
    if (aim != nullptr && aiBehaviour->currentBehaviourProfile != nullptr)
        aim->aiAimProfileSelector.difficultyProfiles = aiBehaviour->currentBehaviourProfile->takeAimProfiles;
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

void AIPlayer::DeregisterStrikerActions() {
    if (striker == nullptr) return;
    onDragOver.Remove(striker, &Striker::OnDragRelease);
    onDragStart.Remove(striker, &Striker::CircleOnDrag);
    onSliderPress.Remove(striker, &Striker::CircleOnSliderPress);
    onSliderPressOver.Remove(striker, &Striker::OnSliderRelease);
}

void AIPlayer::RemapReferences(const Engine::CloneContext& ctx) {
    BasePlayer::RemapReferences(ctx);
    ctx.Remap(aimBot);
    ctx.Remap(aiBehaviour);
    ctx.Remap(aiChat);
}

}  // namespace Kovra::Verivi
