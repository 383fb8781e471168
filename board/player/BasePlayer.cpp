/*
 * Runs a player's turn from showing the striker to hiding it, and keeps the team's coins and score
 * in step with pocketed coins and fouls. A new turn shows the striker first and starts the aim
 * action from its callback; a shot uses up the aim assist, and the end of the turn switches to the
 * null action. One of the set-up calls has to come before the first turn, since they link the
 * striker and side and prepare the action handler. Screen, mode and variant are looked up at each
 * use and tested, because they can be absent.
 */
#include "board/player/BasePlayer.h"

#include <string>

#include "board/match/IMatchHost.h"
#include "board/match/IMatchMode.h"
#include "board/match/IMatchVariant.h"
#include "board/match/NextTurnData.h"
#include "board/match/PlayerTeam.h"
#include "board/match/ShotInfo.h"
#include "board/player/AimAssistManager.h"
#include "board/player/PlayerSide.h"
#include "board/player/Striker.h"
#include "board/player/Trajectory.h"
#include "board/table/Coin.h"
#include "board/table/PlayerCoins.h"
#include "board/table/Verivi.h"
#include "board/views/CoinPocketFeedbackView.h"
#include "board/views/GamePlayPopupHandler.h"
#include "board/views/GameplayUIManager.h"
#include "board/views/PlayerTeamView.h"
#include "core/IGameManager.h"
#include "core/Logger.h"
#include "core/PlayerManager.h"
#include "core/SoundManager.h"
#include "engine/object/Instantiate.h"
#include "engine/routine/Waits.h"

namespace Kovra::Verivi {

namespace {

// Null when there is no UI manager or it holds no gameplay view, so callers test the result.
GameplayView* MatchScreen() {
    return GameplayUIManager::Instance ? GameplayUIManager::Instance->gameplayView.get() : nullptr;
}

StrikerPowerView* SliderView() {
    GameplayView* screen = MatchScreen();
    return screen != nullptr ? screen->strikerPowerView.get() : nullptr;
}

void SetShining(CoinType type, bool on) {
    if (Verivi::Instance) Verivi::Instance->SetShining(type, on);
}

Striker* StrikerFromTemplate() {
    if (!PlayerManager::Instance || !PlayerManager::Instance->prefabStriker) return nullptr;
    Engine::GameObject* copy = Engine::Instantiate(PlayerManager::Instance->prefabStriker.get());
    return copy != nullptr ? copy->GetComponent<Striker>() : nullptr;
}

}  // namespace

// --- Set-up ------------------------------------------------------------------------------------

void BasePlayer::Init(PlayerSide* playerSide, int playerIndex, PlayerTeam* playerTeam) {
    striker = StrikerFromTemplate();
    // The new striker also enters the team's striker list; the other two set-ups leave that list
    // alone.
    if (striker != nullptr && playerTeam != nullptr) playerTeam->myStriker.push_back(striker);
    side = playerSide;
    team = playerTeam;
    index = playerIndex;
    // The striker and the action handler are handed this player, so side, team and index are
    // filled in before either can read them.
    if (striker != nullptr) striker->Init(this);
    if (actionHandler) actionHandler->Init(this);
    if (team != nullptr) team->AddPlayer(this);
}

void BasePlayer::Init(PlayerSide* playerSide, int playerIndex, PlayerTeam* playerTeam, bool isRejoin) {
    (void)isRejoin;
    IMatchMode* mode = IMatchHost::Mode();
    // On this path the striker already exists and is taken from the mode's list by index instead
    // of being built from the template. An index outside the list leaves the player without a
    // striker.
    striker = (mode != nullptr && playerIndex >= 0 && playerIndex < static_cast<int>(mode->PlayerStrikers().size()))
                  ? mode->PlayerStrikers()[static_cast<std::size_t>(playerIndex)]
                  : nullptr;
    side = playerSide;
    team = playerTeam;
    index = playerIndex;
    // Only the owner link is renewed; the striker's own Init is not run again.
    if (striker != nullptr) striker->owner = Engine::Ref<BasePlayer>(this);
    if (actionHandler) actionHandler->Init(this);
    if (team != nullptr) team->AddPlayer(this);
}

void BasePlayer::Init(PlayerSide* playerSide, int playerIndex, Striker* playerStriker) {
    // This set-up receives no team: the team pointer keeps its value and the player is not added
    // to one.
    striker = playerStriker;
    side = playerSide;
    index = playerIndex;
    if (actionHandler) actionHandler->Init(this);
}

// --- Turn --------------------------------------------------------------------------------------

void BasePlayer::TurnStart(bool firstTurn) {
    Logger::Log("TurnStart");
    isFirstTurn = firstTurn;
    isMyTurn = true;
    if (team != nullptr) team->isMyTeamTurn = true;
    if (striker != nullptr) {
        if (striker->trajectory) striker->trajectory->ResetTrajectory();
        // The callback holds a Ref and tests it, because the player may be destroyed before the
        // striker calls back. The aim action starts only then.
        Engine::Ref<BasePlayer> self(this);
        striker->Show(
            [self]() {
                if (self) self->ActivateInitialAction();
            },
            true);
    }
    ShowTurnOnPanel();
    if (IMatchVariant* game = IMatchHost::Variant()) game->OnTurnStart();
    AnimateCamera();
    if (IMatchMode* mode = IMatchHost::Mode()) mode->StartTimer(0.0f, team);
    if (team != nullptr) SetShining(team->coinType, true);
    if (SoundManager::Instance) SoundManager::Instance->PlaySound(SoundType::S_IMAPACT_STRIKER_PLACE);
    ShowTurnMsg();
}

void BasePlayer::ShowTurnMsg() {
    IMatchVariant* game = IMatchHost::Variant();
    // Only cricket has roles to announce; a team type other than BATTING gets the bowler's text.
    if (game == nullptr || game->VariantType() != VeriviGame::CRICKET || team == nullptr) return;
    GameplayView* screen = MatchScreen();
    if (screen == nullptr || !screen->messagePopup) return;
    screen->messagePopup->Show(team->teamType == TeamType::BATTING ? "Batsman's Turn" : "Bowler's Turn",
                               TURN_MESSAGE_TIME);
}

void BasePlayer::ActivateInitialAction() {
    if (actionHandler) actionHandler->ActivateAction(actionHandler->strikerAimAction.get());
}

void BasePlayer::ShowStriker() {
    if (striker == nullptr) return;
    Engine::Ref<BasePlayer> self(this);
    striker->Show(
        [self]() {
            if (self) self->ActivateInitialAction();
        },
        false);
}

void BasePlayer::ResumeTurnShell() {
    isMyTurn = true;
    if (striker != nullptr) {
        if (striker->trajectory) striker->trajectory->ResetTrajectory();
        striker->ShowWithoutAnimation();
    }
    // The striker is shown without animation, so the aim action can start at once instead of from
    // a callback.
    ActivateInitialAction();
    ShowTurnOnPanel();
    if (IMatchVariant* game = IMatchHost::Variant()) game->OnTurnResume();
    AnimateCamera();
}

void BasePlayer::ShowTurnOnPanel() {
    if (team == nullptr || team->view == nullptr) return;
    team->view->SetTurnStart(team->GetIndexOfPlayerInTeam(this));
    team->view->ShowTurnChangeAnimation(team->GetIndexOfPlayerInTeam(this));
}

void BasePlayer::OnTurnResume(float time) {
    ResumeTurnShell();
    IMatchVariant* game = IMatchHost::Variant();
    // A shot that was already played must not be offered again, so the turn is closed and the
    // timer is not resumed.
    if (game != nullptr && game->CurrentShot().isTurnPlayed) {
        TurnOver();
    } else if (IMatchMode* mode = IMatchHost::Mode()) {
        mode->ResumeTimer(time, team);
    }
    if (team != nullptr) SetShining(team->coinType, true);
    Logger::Log("Turn Resume");
}

void BasePlayer::TurnOver() {
    // Without a mode nothing below runs, and the turn flags keep their values.
    if (IMatchHost::Mode() == nullptr) return;
    isFirstTurn = false;
    if (team != nullptr && team->myCoins != nullptr) team->myCoins->Highlight(false);
    if (actionHandler) actionHandler->ActivateAction(actionHandler->nullAction.get());
    if (team != nullptr && team->view != nullptr) team->view->SetTurnEnd();
    // Runs after the switch to the null action but before isMyTurn and isMyTeamTurn are cleared,
    // so the variant's step starts with this turn still marked as running.
    if (IMatchVariant* game = IMatchHost::Variant()) game->OnTurnEnd();
    isMyTurn = false;
    if (team != nullptr) {
        team->isMyTeamTurn = false;
        SetShining(team->coinType, false);
        if (team->view != nullptr) team->view->SetBorderAsDeactive();
    }
    if (striker != nullptr) striker->Hide();
    // Cancels a slider hint that is still waiting, which would otherwise play after the turn has
    // ended.
    ResetSliderHandleAnim();
}

void BasePlayer::HitStriker(float power) {
    if (team != nullptr) SetShining(team->coinType, false);
    if (striker != nullptr) striker->HitStriker(power);
    // Raised after the hit, so a running guide is still flagged on while the striker handles the
    // shot. The manager then clears its own flag, and the next assist has to be paid for.
    AimAssistManager::RaiseOnAimAssistConsumed();
    if (GameplayView* screen = MatchScreen(); screen != nullptr && screen->messageAtTurnStart)
        screen->messageAtTurnStart->Hide();
}

void BasePlayer::OnTimeOver() {
    Logger::Log("Time Over");
    TurnOver();
}

// --- Striker feedback and hints ----------------------------------------------------------------

void BasePlayer::RegisterStrikerActions() {
    // The hooks are bound to the striker, so without one there is nothing to add. Each hook here
    // has its Remove in DeregisterStrikerActions; a new one needs both.
    if (striker == nullptr) return;
    if (actionHandler && actionHandler->strikerAimAction) {
        actionHandler->strikerAimAction->pointerUpActions.Add(striker, &Striker::OnDragRelease);
        actionHandler->strikerAimAction->pointerDownActions.Add(striker, &Striker::CircleOnDrag);
    }
    if (StrikerPowerView* view = SliderView(); view != nullptr && view->sliderPower) {
        view->sliderPower->actionsToCallOnDown.Add(striker, &Striker::CircleOnSliderPress);
        view->sliderPower->actionsToCallOnUp.Add(striker, &Striker::OnSliderRelease);
    }
}

void BasePlayer::DeregisterStrikerActions() {
    // Removal goes through the current striker pointer, so the striker must not be replaced
    // between registering and releasing.
    if (striker == nullptr) return;
    if (actionHandler && actionHandler->strikerAimAction) {
        actionHandler->strikerAimAction->pointerUpActions.Remove(striker, &Striker::OnDragRelease);
        actionHandler->strikerAimAction->pointerDownActions.Remove(striker, &Striker::CircleOnDrag);
    }
    if (StrikerPowerView* view = SliderView(); view != nullptr && view->sliderPower) {
        view->sliderPower->actionsToCallOnDown.Remove(striker, &Striker::CircleOnSliderPress);
        view->sliderPower->actionsToCallOnUp.Remove(striker, &Striker::OnSliderRelease);
    }
}

void BasePlayer::CheckForSliderHandleAnim() {
    // The hint plays after 4 seconds unless a drag or a slider press comes first and cancels it.
    sliderHandleAnimCo = StartCoroutine(SliderHandleHint());
    onDragStart.Add(this, &BasePlayer::ResetSliderHandleAnim);
    onSliderPress.Add(this, &BasePlayer::ResetSliderHandleAnim);
}

Engine::Routine BasePlayer::SliderHandleHint() {
    co_await Engine::WaitForSeconds{SLIDER_HINT_DELAY};
    if (StrikerPowerView* view = SliderView()) view->PlayHandleAnim();
}

void BasePlayer::ResetSliderHandleAnim() {
    if (sliderHandleAnimCo) {
        StopCoroutine(sliderHandleAnimCo);
        // Emptied so that a later call does not stop the same routine again; TurnOver calls this
        // whether or not a hint was started.
        sliderHandleAnimCo = {};
    }
    if (StrikerPowerView* view = SliderView()) view->StopHandleAnim();
    onDragStart.Remove(this, &BasePlayer::ResetSliderHandleAnim);
    onSliderPress.Remove(this, &BasePlayer::ResetSliderHandleAnim);
}

void BasePlayer::OnEnable() {
    // These events are static and outlive the player, so OnDisable has to take back both handlers.
    AimAssistManager::onAimAssistEnable.Add(this, &BasePlayer::OnAimAssistEnable);
    AimAssistManager::onAimAssistConsumed.Add(this, &BasePlayer::OnAimAssistConsumed);
}

void BasePlayer::OnDisable() {
    AimAssistManager::onAimAssistEnable.Remove(this, &BasePlayer::OnAimAssistEnable);
    AimAssistManager::onAimAssistConsumed.Remove(this, &BasePlayer::OnAimAssistConsumed);
}

void BasePlayer::OnAimAssistEnable() {
    if (striker != nullptr && striker->trajectory) striker->trajectory->isGuideOn = true;
}

void BasePlayer::OnAimAssistConsumed() {
    if (striker != nullptr && striker->trajectory) striker->trajectory->isGuideOn = false;
}

// --- Coins and fouls ---------------------------------------------------------------------------

void BasePlayer::AddCoins(const std::vector<int>& coinIds) {
    // With no board each id becomes a null coin, which AddCoin ignores.
    for (int id : coinIds) AddCoin(Verivi::Instance ? Verivi::Instance->GetCoinById(id) : nullptr);
}

void BasePlayer::AddCoin(Coin* coin) {
    // A shot judged again after a resume names coins the side was credited with before it.
    if (coin == nullptr || team == nullptr || team->Owns(coin)) return;
    coin->Deactivate();
    // Debts are settled before anything is credited: with dueCounter at 1 and two coins pocketed,
    // the first goes back on the board and the counter drops to 0, and the second is credited. A
    // returned coin does not set isOurCoinPocketedOnce.
    if (team->dueCounter > 0) {
        --team->dueCounter;
        ReturnCoin(coin);
        return;
    }
    team->coins.push_back(coin);
    team->isOurCoinPocketedOnce = true;
    GameplayView* screen = MatchScreen();
    if (screen != nullptr && screen->coinPocketFeedbackView)
        screen->coinPocketFeedbackView->Show(coin, coin->transform()->position(), team->view);
}

void BasePlayer::AddCoinCricket(Coin* coin) {
    // The same ownership test keeps a coin from being credited twice, but this path settles no due
    // coins and leaves isOurCoinPocketedOnce alone.
    if (coin == nullptr || team == nullptr || team->Owns(coin)) return;
    coin->Deactivate();
    team->coins.push_back(coin);
    GameplayView* screen = MatchScreen();
    if (screen != nullptr && screen->coinPocketFeedbackView)
        screen->coinPocketFeedbackView->Show(coin, coin->transform()->position());
}

void BasePlayer::ReturnCoin(Coin* coin) {
    if (Verivi::Instance) Verivi::Instance->AddCoin(coin, this);
}

void BasePlayer::QueueFoulBanner(const std::string& title, const std::string& text) {
    if (!GamePlayPopupHandler::Instance) return;
    // The texts are captured by copy and the screen is looked up inside the action, so it does not
    // depend on this call's arguments or on a screen found earlier.
    GamePlayPopupHandler::Instance->Show(
        PopUpType::In_Game_Big,
        [title, text]() {
            GameplayView* screen = MatchScreen();
            if (screen != nullptr && screen->panelInGameMessageView) screen->panelInGameMessageView->Show(title, text);
        },
        FOUL_POPUP_TIME, true);
}

void BasePlayer::Due() {
    if (team != nullptr) {
        // Finds the team's earliest credited coin of its own type. Without one no coin is given up
        // and only the banner is queued.
        const auto it = std::find_if(team->coins.begin(), team->coins.end(),
                                     [this](const Coin* c) { return c != nullptr && c->type == team->coinType; });
        if (it != team->coins.end()) {
            // Copied out first, because erase invalidates the iterator.
            Coin* coin = *it;
            team->coins.erase(it);
            ReturnCoin(coin);
        }
    }
    QueueFoulBanner("Foul", "Potting a striker is foul.");
}

void BasePlayer::DuePointBased() {
    int points = 0;
    if (team != nullptr) {
        auto first = [this](CoinType type) {
            return std::find_if(team->coins.begin(), team->coins.end(),
                                [type](const Coin* c) { return c != nullptr && c->type == type; });
        };
        // Coins are given up in the order A, B, KING. The king goes only when the team holds
        // neither of the others, and its cover then no longer counts as done.
        auto it = first(CoinType::A);
        if (it == team->coins.end()) it = first(CoinType::B);
        if (it == team->coins.end()) {
            it = first(CoinType::KING);
            if (it != team->coins.end()) team->isKingCoverDoneByTeam = false;
        }
        if (it != team->coins.end()) {
            Coin* coin = *it;
            IMatchVariant* game = IMatchHost::Variant();
            // Free style asks the variant for the value, other games use the coin's own. A score
            // of 30 and a coin worth 10 leave 20 and a banner naming 10; with no coin to give up,
            // the score stays and the banner names 0.
            points = (game != nullptr && game->VariantType() == VeriviGame::FREE_STYLE) ? game->GetPuckPoints(coin->type)
                                                                                      : coin->points;
            team->coins.erase(it);
            team->score -= points;
            if (team->view != nullptr) {
                team->view->UpdatePoints(team->score, game != nullptr ? game->TotalPoints() : 0);
                team->view->SetKingData();
            }
            ReturnCoin(coin);
        }
    }
    QueueFoulBanner("Potting a Striker is Foul!", std::to_string(points) + " runs will be deducted");
}

// --- Striker stats -----------------------------------------------------------------------------

StrikerStats BasePlayer::StatsAtLevel(const StrikerInfo& info, int strikerLevel) {
    // A copy, so the catalogue entry stays unchanged. Level 1 adds nothing and level 4 adds three
    // points, with the lowest stat chosen anew for each; the loop stops early once no stat is
    // returned.
    StrikerStats stats = info.initialStats;
    for (int level = 1; level < strikerLevel; ++level) {
        StateValue* lowest = stats.GetMinimumValuedState(info.finalStats.stateValues);
        if (lowest == nullptr) break;
        ++lowest->value;
    }
    return stats;
}

float BasePlayer::StatRatio(int value) {
    // Real division: every level from 1 to 10 moves the result, not just the two ends.
    const float t = static_cast<float>(value - 1) / 9.0f;
    // Values outside 1 to 10 are held at the ends: 0 would give -1/9 and becomes 0, 12 would give
    // 11/9 and becomes 1.
    return t < 0.0f ? 0.0f : (t > 1.0f ? 1.0f : t);
}

// For a range from 2 to 11, value 4 gives 2 + 9 * 3/9 = 5.
float BasePlayer::StatInRange(int value, Range range) { return range.x + (range.y - range.x) * StatRatio(value); }

void BasePlayer::ApplyStrikerStats(const StrikerStats& stats) {
    if (!StrikerAndPucksManager::Instance) return;
    const StrikerData& data = StrikerAndPucksManager::Instance->strikerData;
    // The result points into stats, so it is good only as long as that object lives. If a type is
    // listed twice, the first entry wins.
    const auto listed = [&stats](StateType type) -> const StateValue* {
        for (const StateValue& stat : stats.stateValues)
            if (stat.stateType == type) return &stat;
        return nullptr;
    };
    // A stat the striker does not list keeps what a new striker and a new side start with.
    if (striker != nullptr) {
        if (const StateValue* power = listed(StateType::POWER))
            striker->upperPowerLimit = StatInRange(power->value, data.powerRange);
        else
            striker->SetStrikerPowerValues();
        if (striker->trajectory) {
            const StateValue* aim = listed(StateType::AIM_LENGTH);
            striker->trajectory->InitTrajectory(aim != nullptr ? StatInRange(aim->value, data.aimLengthRange)
                                                               : data.defaultAimLength);
        }
    }
    if (team != nullptr) {
        const StateValue* time = listed(StateType::TIME_OF_SHOT);
        // Turn time is kept on the team, so its players share it and the stats applied last
        // decide.
        team->totalPlayerTime = time != nullptr ? StatInRange(time->value, data.timeRange) : data.defaultTime;
    }
}

namespace {
template <class T>
void RemapPointer(const Engine::CloneContext& ctx, T*& p) {
    if (p == nullptr) return;
    // An object the clone context does not know was not copied along, so the pointer keeps its old
    // target.
    if (Engine::Object* o = ctx.Find(p->GetInstanceID())) p = static_cast<T*>(o);
}
}  // namespace

void BasePlayer::RemapReferences(const Engine::CloneContext& ctx) {
    // side and striker are raw pointers and go through the helper, while the context remaps the
    // handler's Ref itself.
    RemapPointer(ctx, side);
    RemapPointer(ctx, striker);
    ctx.Remap(actionHandler);
}

}  // namespace Kovra::Verivi
