/*
 * Tests the rules of a player on the board: how striker levels turn into stats, how pocketed coins
 * and striker fouls change a side, how the action handler switches, and how a computer player
 * resumes an interrupted turn. The stat tests call static functions of BasePlayer and need no
 * scene. The others build small scenes in which recording subclasses stand in for views, search,
 * aim and rules, and the tests read back what was asked of them. Handles between player, team,
 * handler, striker and mode are wired by hand, before the call under test.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ai/AIStrikerAimAction.h"
#include "board/match/PlayerTeam.h"
#include "board/player/AIPlayer.h"
#include "board/player/ActionHandler.h"
#include "board/player/BasePlayer.h"
#include "board/player/NullAction.h"
#include "board/player/PlayerSide.h"
#include "board/player/ShotSearch.h"
#include "board/player/Striker.h"
#include "board/player/StrikerPowerAction.h"
#include "board/table/Coin.h"
#include "board/views/GamePlayPopupHandler.h"
#include "board/views/GameplayUIManager.h"
#include "board/views/PlayerTeamView.h"
#include "engine/object/GameObject.h"
#include "engine/time/Time.h"
#include "inventory/records/StrikerAndPucksManager.h"
#include "tests/board/table/BoardFixture.h"

namespace {

using namespace Kovra::Verivi;
using BoardTesting::BoardFixture;

// The order of the entries matters: StatsAtLevel settles ties by list order, and the level test
// reads the values back in the same order.
StrikerStats Stats(int power, int aim, int time) {
    return {{{StateType::POWER, power}, {StateType::AIM_LENGTH, aim}, {StateType::TIME_OF_SHOT, time}}};
}

TEST(StrikerStats, EveryLevelMovesTheStatAlongItsRange) {
    // Levels 1 to 10 spread over the range in nine equal steps, here 18 / 9 = 2 each, so 5 gives
    // 10 + 4 * 2 = 18. Values below 1 stay at the low end and values above 10 at the high end.
    const Range range{10.0f, 28.0f};
    struct Case {
        int value;
        float expected;
    };
    // Integer division would map 2 to 9 onto the low end, so upgrades below 10 would change nothing.
    const Case cases[] = {{-3, 10.0f}, {0, 10.0f}, {1, 10.0f}, {2, 12.0f}, {5, 18.0f}, {9, 26.0f}, {10, 28.0f}, {14, 28.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_FLOAT_EQ(BasePlayer::StatInRange(c.value, range), c.expected);
    }
}

TEST(StrikerStats, EachLevelAddsAPointToTheLowestStatBelowItsFinalValue) {
    // Level 1 is the initial stats and each further level adds one point. The room up to the final
    // values is 1 + 1 + 3 = 5 points, so level 6 is full and level 20 gives the same result.
    StrikerInfo info;
    info.initialStats = Stats(3, 2, 2);
    info.finalStats = Stats(4, 3, 5);
    struct Case {
        int level;
        std::vector<int> values;
    };
    const Case cases[] = {
        {1, {3, 2, 2}},
        {2, {3, 3, 2}},  // aim and time tie at 2: the first in list order
        {3, {3, 3, 3}},
        {4, {4, 3, 3}},  // power, aim and time tie at 3; aim has reached its final value
        {5, {4, 3, 4}},
        {6, {4, 3, 5}},
        {20, {4, 3, 5}},  // every stat at its final value: nothing more is added
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        const StrikerStats stats = BasePlayer::StatsAtLevel(info, c.level);
        std::vector<int> values;
        // Flattened in list order, so the comparison would also notice entries that changed
        // places.
        for (const StateValue& v : stats.stateValues) values.push_back(v.value);
        EXPECT_EQ(values, c.values);
    }
}

// Takes the place of the match screen's message view and keeps each title and text in the order
// shown, without drawing anything.
class RecordingBanner : public PanelInGameMessageView {
public:
    std::vector<std::pair<std::string, std::string>> shown;
    void Show(const std::string& title, const std::string& text) override { shown.emplace_back(title, text); }
};

// Takes the place of the side's panel. It keeps every score update, not just the last, so a test
// can also prove that there was only one.
class RecordingPanel : public PlayerTeamView {
public:
    std::vector<std::pair<int, int>> points;
    int kingData = 0;
    void UpdatePoints(int score, int totalScore) override { points.emplace_back(score, totalScore); }
    void SetKingData() override { ++kingData; }
};

// A side of the match with one player on the gameplay board and the popup queue of the match screen.
struct CreditFixture : BoardFixture {
    PlayerTeam team;
    BasePlayer* player = nullptr;
    RecordingBanner* banner = nullptr;
    RecordingPanel* panel = nullptr;
    GamePlayPopupHandler* popups = nullptr;

    void SetUp() override {
        BoardFixture::SetUp();
        board->OnGameStart();
        InMatch();
        player = mode->players[0];
        // Linked both ways: the player reaches its side through team, and the side lists the
        // player.
        player->team = &team;
        team.players = {player};
        auto* ui = Engine::GameObject::Create("GameplayUIManager")->AddComponent<GameplayUIManager>();
        // Instance is shared by the whole process, so TearDown has to reset it along with the
        // popup handler's.
        GameplayUIManager::Instance = ui;
        ui->gameplayView = Engine::GameObject::Create("GameplayView")->AddComponent<GameplayView>();
        banner = Engine::GameObject::Create("Banner")->AddComponent<RecordingBanner>();
        ui->gameplayView->panelInGameMessageView = banner;
        panel = Engine::GameObject::Create("Panel")->AddComponent<RecordingPanel>();
        team.view = panel;
        popups = Engine::GameObject::Create("Popups")->AddComponent<GamePlayPopupHandler>();
        GamePlayPopupHandler::Instance = popups;
    }
    void TearDown() override {
        // Both shared handles are let go before the board fixture tears down the scene their
        // objects belong to, so the next test does not start with them set.
        GameplayUIManager::Instance.reset();
        GamePlayPopupHandler::Instance.reset();
        BoardFixture::TearDown();
    }

    // A coin of the type taken off the board as its pocket does.
    Coin* Pocketed(CoinType type) {
        // Takes the first coin of the type, or gives null when none is left. The pointer is read
        // before the erase, which invalidates the iterator, and the function returns at once.
        // Tests go on using the coin, so it has to outlive its entry in this list.
        for (auto it = board->coins.begin(); it != board->coins.end(); ++it) {
            if (*it && (*it)->type == type) {
                Coin* coin = it->get();
                board->coins.erase(it);
                return coin;
            }
        }
        return nullptr;
    }
    // Compares by address, so another coin of the same type does not count as this one returned.
    bool OnBoard(const Coin* coin) const {
        for (const auto& c : board->coins) {
            if (c.get() == coin) return true;
        }
        return false;
    }
    void RunFoulPopup() {
        // Runs the queued popup by hand instead of waiting for the handler. The entry stays in the
        // list afterwards, which is why a test clears the list before causing another foul.
        ASSERT_EQ(popups->actions.size(), 1u);
        EXPECT_EQ(popups->actions[0].popUpType, PopUpType::In_Game_Big);
        EXPECT_FLOAT_EQ(popups->actions[0].timeTakenByAction, 2.0f);
        EXPECT_TRUE(popups->actions[0].stopTime);
        popups->actions[0].action();
    }
};

TEST_F(CreditFixture, ACoinCreditedWhileADueIsOwedGoesBackOnTheBoard) {
    // With two dues owed, the coin pays one of them: the counter drops from 2 to 1, the coin
    // returns to the board, and the side neither keeps it nor counts as having pocketed a coin.
    team.dueCounter = 2;
    Coin* coin = Pocketed(CoinType::B);
    ASSERT_NE(coin, nullptr);
    player->AddCoin(coin);
    EXPECT_EQ(team.dueCounter, 1);
    EXPECT_TRUE(team.coins.empty());
    EXPECT_FALSE(team.isOurCoinPocketedOnce);
    EXPECT_TRUE(OnBoard(coin));

    team.dueCounter = 0;
    coin = Pocketed(CoinType::B);
    // With nothing owed the coin stays with the side. AddCoins takes ids instead of pointers, so
    // it also has to find a coin that is no longer in the board's list.
    player->AddCoins({coin->id});
    EXPECT_EQ(team.coins, std::vector<Coin*>{coin});
    EXPECT_TRUE(team.isOurCoinPocketedOnce);
    EXPECT_FALSE(OnBoard(coin));
}

TEST_F(CreditFixture, AStrikerFoulReturnsAnOwnCoinOrOnlyShowsTheFoul) {
    // Makes the black coin a foreign one for this side. It is still credited, so the side holds a
    // coin but none that a foul could return.
    team.coinType = CoinType::A;
    Coin* black = Pocketed(CoinType::B);
    player->AddCoin(black);
    ASSERT_EQ(team.coins.size(), 1u);
    // No coin of the side's own colour: nothing comes back, the foul is still shown.
    player->Due();
    EXPECT_EQ(team.coins.size(), 1u);
    // The foul does not become a debt when there is nothing to give back. The next turn's delay
    // equals the two seconds the popup takes.
    EXPECT_EQ(team.dueCounter, 0);
    EXPECT_FLOAT_EQ(game.nextTurnData.startTurnDelay, 2.0f);
    RunFoulPopup();
    ASSERT_EQ(banner->shown.size(), 1u);
    EXPECT_EQ(banner->shown[0], (std::pair<std::string, std::string>{"Foul", "Potting a striker is foul."}));

    Coin* white = Pocketed(CoinType::A);
    player->AddCoin(white);
    popups->actions.clear();
    player->Due();
    // Black was credited before white and yet stays, so the returned coin is picked by colour and
    // not by its place in the list.
    EXPECT_EQ(team.coins, std::vector<Coin*>{black});
    EXPECT_TRUE(OnBoard(white));
}

TEST_F(CreditFixture, APointsFoulTakesWhiteThenBlackThenTheKing) {
    game.veriviGame = VeriviGame::CRICKET_STYLE;
    game.totalPoints = 50;
    Coin* king = Pocketed(CoinType::KING);
    ASSERT_NE(king, nullptr);
    // Of the score of 40 set below, 25 goes with the king and leaves 15. The score is assigned
    // after AddCoin, so whatever the credit does to it has no part in that sum.
    king->points = 25;
    player->AddCoin(king);
    team.score = 40;
    team.isKingCoverDoneByTeam = true;
    player->DuePointBased();
    EXPECT_TRUE(team.coins.empty());
    // Losing the king also takes back the cover, since a side without the king cannot have covered
    // it.
    EXPECT_FALSE(team.isKingCoverDoneByTeam);
    EXPECT_EQ(team.score, 15);
    // Exactly one update for credit and foul together, holding the new score and the match total.
    EXPECT_EQ(panel->points, (std::vector<std::pair<int, int>>{{15, 50}}));
    EXPECT_EQ(panel->kingData, 1);
    EXPECT_TRUE(OnBoard(king));
    RunFoulPopup();
    EXPECT_EQ(banner->shown.back(),
              (std::pair<std::string, std::string>{"Potting a Striker is Foul!", "25 runs will be deducted"}));

    // Nothing left to take: the text reads 0.
    popups->actions.clear();
    // The side has no coins now, so the score stays at 15 although the foul is queued and shown as
    // before.
    player->DuePointBased();
    EXPECT_EQ(team.score, 15);
    RunFoulPopup();
    EXPECT_EQ(banner->shown.back().second, "0 runs will be deducted");
}

// Counts the activations of an action of a player.
class CountingAction : public BaseAction {
public:
    int activations = 0, deactivations = 0;
    // Counts first and then hands on to the base, so the action still switches its state as a
    // normal one would.
    void Activate() override {
        ++activations;
        BaseAction::Activate();
    }
    void Deactivate() override {
        ++deactivations;
        BaseAction::Deactivate();
    }
};

TEST(ActionHandler, SwitchingToTheCurrentActionOrToNoneDoesNothing) {
    Testing::TestApp app;
    auto* go = Engine::GameObject::Create("Player");
    auto* handler = go->AddComponent<ActionHandler>();
    auto* idle = go->AddComponent<NullAction>();
    auto* other = go->AddComponent<CountingAction>();
    handler->nullAction = idle;
    handler->actions = {Engine::Ref<BaseAction>(idle), Engine::Ref<BaseAction>(other)};
    auto* player = go->AddComponent<BasePlayer>();
    // The idle action and the list have to be set before Init, which makes the idle action current
    // and active and gives the listed actions their handler.
    handler->Init(player);
    EXPECT_EQ(handler->currentAction.get(), idle);
    EXPECT_TRUE(idle->isActive);
    EXPECT_EQ(other->actionHandler.get(), handler);
    handler->ActivateAction(other);
    handler->ActivateAction(other);
    handler->ActivateAction(nullptr);
    // Three calls give one activation: the second names the action that is already current, and
    // null is ignored instead of switching the current action off.
    EXPECT_EQ(other->activations, 1);
    EXPECT_EQ(other->deactivations, 0);
    EXPECT_FALSE(idle->isActive);
    EXPECT_FALSE(idle->enabled());
    handler->ActivateAction(idle);
    EXPECT_EQ(other->deactivations, 1);
    EXPECT_FALSE(other->enabled());
}

// The computer opponent's parts, recording what a resumed turn asks of them.
class RecordingAimBot : public ShotSearch {
public:
    int searches = 0;
    // Starts below zero so that a delay of 0 could be told from a search that was not started.
    float searchDelay = -1.0f;
    bool searchCallback = false;
    bool found = false;
    void Init(BehaviourProfile*) override {}
    // Runs no search and does not keep the callback, only whether one was passed. Candidates
    // appear when a test sets found, which is all that HasShots reports.
    void StartCalculation(std::function<void()> onComplete, float delay) override {
        ++searches;
        searchDelay = delay;
        searchCallback = static_cast<bool>(onComplete);
    }
    bool HasShots() const override { return found; }
};

class RecordingBotAim : public AIStrikerAimAction {
public:
    int shots = 0;
    float shotAt = -1.0f;
    // Only the shell's own searches are counted: the aim's search of a fresh turn stays out.
    void Activate() override {
        // The base is not called, so both flags are set here by hand; a repeated call changes
        // nothing.
        if (isActive) return;
        isActive = true;
        setEnabled(true);
    }
    // Hits no striker: it notes the engine time of the latest shot, which the test compares with
    // the time the candidate appeared.
    void Shoot() override {
        ++shots;
        shotAt = Engine::Time::time();
    }
};

// The rule calls a resumed bot turn makes; the next turn's routine shows StartNextTurn ran.
class TurnGame : public BaseVeriviGame {
public:
    int turnEnds = 0, turnResumes = 0;
    void OnTurnEnd() override { ++turnEnds; }
    void OnTurnResume() override { ++turnResumes; }
    // Tells whether a next-turn routine is held, not how many were started, so the result is 0 or
    // 1.
    int NextTurns() const { return nextTurnCo ? 1 : 0; }
};

// The name becomes part of the test's name, so it has to be unique and made of letters and digits.
struct BotResumeCase {
    const char* name;
    PlayerType type;
    bool shotPlayed;
};

// A computer player in the front seat with the board's striker and the three actions.
class BotSeat : public BoardFixture {
protected:
    TurnGame turnGame;
    BaseGameMode* timerMode = nullptr;
    PlayerTeam team;
    AIPlayer* bot = nullptr;
    RecordingAimBot* search = nullptr;
    RecordingBotAim* aim = nullptr;
    NullAction* idle = nullptr;
    Striker* striker = nullptr;

    // Called by each test instead of from SetUp, because the kind of bot and the state of the shot
    // differ from case to case.
    void Seat(PlayerType type, bool shotPlayed) {
        timerMode = Engine::GameObject::Create("GameMode")->AddComponent<BaseGameMode>();
        timerMode->gameMode = GameMode::OFFLINE_AI;
        // Rules and mode are swapped in before OnGameStart, so the board starts under the
        // recording rules.
        manager->currentVeriviGame = &turnGame;
        manager->currentGameMode = timerMode;
        board->OnGameStart();
        PlayerSide* side = board->GetPlayerSide(PlayerSideType::FRONT);
        Engine::Transform* t = board->transform()->Find("Strikers/Striker" + std::to_string(static_cast<int>(PlayerSideType::FRONT)));
        // A failed ASSERT leaves only this helper and bot stays null, which is why the tests check
        // bot right after calling Seat.
        ASSERT_NE(t, nullptr);
        striker = t->GetComponent<Striker>();
        auto* go = Engine::GameObject::Create("Bot");
        bot = go->AddComponent<AIPlayer>();
        search = go->AddComponent<RecordingAimBot>();
        bot->aimBot = search;
        auto* handler = go->AddComponent<ActionHandler>();
        idle = go->AddComponent<NullAction>();
        aim = go->AddComponent<RecordingBotAim>();
        auto* power = go->AddComponent<StrikerPowerAction>();
        // All three start disabled, so an action found enabled later was switched on during the
        // resume.
        for (BaseAction* a : std::initializer_list<BaseAction*>{idle, aim, power}) a->setEnabled(false);
        handler->nullAction = idle;
        handler->strikerAimAction = aim;
        handler->strikerPowerAction = power;
        handler->actions = {Engine::Ref<BaseAction>(idle), Engine::Ref<BaseAction>(aim), Engine::Ref<BaseAction>(power)};
        bot->actionHandler = handler;
        bot->type = type;
        // Comes after the search, the handler and the type have been given to the bot; the striker
        // is then told whose it is.
        bot->Init(side, 0, striker);
        striker->Init(bot);
        bot->team = &team;
        team.players = {bot};
        // Differs from the 12.5 seconds the tests resume with, so a timer restarted at its full
        // length would be noticed.
        team.totalPlayerTime = 20.0f;
        timerMode->players = {bot};
        timerMode->currentPlayer = bot;
        turnGame.shotInfo.isTurnPlayed = shotPlayed;
    }
};

class BotResume : public BotSeat, public ::testing::WithParamInterface<BotResumeCase> {};

TEST_P(BotResume, APlayedShotEndsTheTurnAndOnlyAnOnlineBotResumesItsTimer) {
    const BotResumeCase& c = GetParam();
    Seat(c.type, c.shotPlayed);
    ASSERT_NE(bot, nullptr);
    bot->OnTurnResume(12.5f);
    // The rules hear of the resume once in every case, also when the turn ends straight away.
    EXPECT_EQ(turnGame.turnResumes, 1);
    if (c.shotPlayed) {
        // Straight to the turn's end and the next turn, whatever kind of bot.
        EXPECT_EQ(turnGame.turnEnds, 1);
        // The turn's end and the start of the next turn are two separate calls, so both are
        // checked.
        EXPECT_EQ(turnGame.NextTurns(), 1);
        EXPECT_EQ(bot->actionHandler->currentAction.get(), idle);
        EXPECT_FALSE(bot->isMyTurn);
        EXPECT_FALSE(striker->isEnabled);
        EXPECT_EQ(search->searches, 0);
    } else {
        EXPECT_EQ(turnGame.turnEnds, 0);
        EXPECT_EQ(turnGame.NextTurns(), 0);
        EXPECT_EQ(bot->actionHandler->currentAction.get(), aim);
        EXPECT_TRUE(bot->isMyTurn);
        EXPECT_TRUE(striker->isEnabled);
        // Shown at once on the free spot nearest the middle of the baseline.
        EXPECT_EQ(striker->transform()->position(), striker->GetValidPosition());
    }
    if (c.shotPlayed || c.type != PlayerType::ONLINE_BOT) {
        EXPECT_FALSE(timerMode->timerCo.IsRunning());
    } else {
        // Asserted first, as the time left means nothing without a running timer. The tolerance of
        // 2 / 60, about 0.033 seconds, leaves room for two frames at 60 per second.
        ASSERT_TRUE(timerMode->timerCo.IsRunning());
        // Resumed with the time left; its first step may already have run.
        EXPECT_NEAR(timerMode->RemainingSeconds(), 12.5f, 2.0f / 60.0f);
        EXPECT_EQ(timerMode->myTeamView, &team);
        // The online bot's own aim action plays on; the shell starts no search and no shot.
        EXPECT_EQ(search->searches, 0);
    }
    // Leaves time for anything delayed to happen: a late shot or a second end of the turn would
    // show up in the two checks below.
    app->StepSeconds(2.0);
    EXPECT_EQ(aim->shots, 0);
    EXPECT_EQ(turnGame.turnEnds, c.shotPlayed ? 1 : 0);
}

// A plain bot with the shot not played is left out because it does search and shoot, against the
// checks above; it has a test of its own below.
INSTANTIATE_TEST_SUITE_P(Resumed, BotResume,
                         ::testing::Values(BotResumeCase{"BotShotPlayed", PlayerType::AI, true},
                                           BotResumeCase{"OnlineBotShotPlayed", PlayerType::ONLINE_BOT, true},
                                           BotResumeCase{"OnlineBotNotPlayed", PlayerType::ONLINE_BOT, false}),
                         [](const ::testing::TestParamInfo<BotResumeCase>& c) { return c.param.name; });

// A plain bot whose turn was not played searches anew and shoots without the aiming animation
// half a second after the search has its first candidate; its timer is not resumed.
TEST_F(BotSeat, AResumedBotTurnNotPlayedSearchesAnewAndShootsHalfASecondAfterTheFirstCandidate) {
    Seat(PlayerType::AI, false);
    ASSERT_NE(bot, nullptr);
    bot->OnTurnResume(12.5f);
    EXPECT_FALSE(timerMode->timerCo.IsRunning());
    EXPECT_EQ(search->searches, 1);
    EXPECT_FLOAT_EQ(search->searchDelay, AIPlayer::RESUME_SEARCH_DELAY);
    // Without a callback the shell has to learn of a candidate by asking HasShots.
    EXPECT_FALSE(search->searchCallback);
    // Three times the half second passes without a shot, so the wait is counted from the first
    // candidate and not from the resume.
    app->StepSeconds(1.5);
    EXPECT_EQ(aim->shots, 0);
    search->found = true;
    const float found = Engine::Time::time();
    // Gives up after 120 steps, so a missing shot fails the test instead of hanging it.
    ASSERT_TRUE(app->StepUntil([&] { return aim->shots > 0; }, 120));
    // The small allowance absorbs float rounding in the subtraction, and the upper bound leaves a
    // tenth of a second for the steps in which the candidate is noticed and the wait runs out.
    EXPECT_GE(aim->shotAt - found, AIPlayer::RESUME_SHOT_WAIT - 1e-4f);
    EXPECT_LT(aim->shotAt - found, AIPlayer::RESUME_SHOT_WAIT + 0.1f);
    // Another second shows that the shot is not repeated while the search still reports
    // candidates.
    app->StepSeconds(1.0);
    EXPECT_EQ(aim->shots, 1);
    EXPECT_EQ(turnGame.turnEnds, 0);
}

}  // namespace
