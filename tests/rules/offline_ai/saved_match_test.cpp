/*
 * Plays a computer match through SnapshotMatch and checks the two texts that DataManager keeps for
 * it: the bot data and the board snapshot. A test brings the match to a known turn, then pauses
 * the application, cuts the connection or ends the match, and reads the texts back. The restart
 * tests need two matches in a row: the first is saved and copied into a Save, the second gets
 * those texts and a shifted clock, is asked whether it can rejoin, and is then resumed. The
 * remaining tests stay in one match and look at the turn after time in the background.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "board/match/PlayerTeam.h"
#include "board/player/AIPlayer.h"
#include "board/player/ActionHandler.h"
#include "board/player/AimAssistManager.h"
#include "board/player/OfflinePlayer.h"
#include "board/table/Coin.h"
#include "core/DataManager.h"
#include "core/GameState.h"
#include "core/Utility.h"
#include "engine/log/Debug.h"
#include "engine/math/Vector3.h"
#include "engine/scene/SceneManager.h"
#include "rules/BotGameData.h"
#include "rules/OfflineAIGameMode.h"
#include "tests/rules/CricketMatchShots.h"
#include "tests/rules/snapshot/support/SnapshotMatch.h"

// The online-looking computer match kept on the phone: what is written when, which start-up picks
// it up again, and what a return from the background does to the running turn. The phone's boot
// and wall clocks are the test's.
namespace {

using namespace Kovra::Verivi;
using SnapshotTesting::SnapshotMatch;

// Looked up afresh at each call, so that a helper reads the manager in force at that moment; one
// must exist by then.
DataManager& Data() { return *DataManager::Instance; }

// The application goes to the background for `seconds` of the phone's time and comes back.
void Away(SnapshotMatch& match, int seconds) {
    // Each change of the pause state gets a step of its own, so that the match handles the pause
    // before the clock moves and the return after it. Away(match, 5) moves the clock by 5000 ms
    // between the two steps.
    match.app().app().SetApplicationPaused(true);
    match.app().Step();
    match.clock().Advance(static_cast<std::int64_t>(seconds) * 1000);
    match.app().app().SetApplicationPaused(false);
    match.app().Step();
}

bool InTheMenus() { return Engine::SceneManager::GetActiveScene().name == "UI"; }

// Both texts have to be gone; a match with one of them left still counts as saved.
bool NothingSaved() { return Data().BotGameData().empty() && Data().OfflineGameRejoinData().empty(); }

// Calls SaveCurrentGameProgress directly at both ends of the match, so the refusal has to come
// from the mode itself and not from whoever calls it.
TEST(SavedBotMatch, NothingIsWrittenBeforeTheFirstTurnOpensOrAfterTheMatchEnded) {
    SnapshotMatch match(VeriviGame::BLACK_AND_WHITE);
    match.Launch();
    match.app().Step(5);
    match.mode().SaveCurrentGameProgress();
    EXPECT_TRUE(NothingSaved()) << "saved before the first turn";

    ASSERT_TRUE(match.WaitForAim());
    match.app().StepWith([&] { match.manager().ForceLost(); });
    match.mode().SaveCurrentGameProgress();
    // The second way to a save: after the direct call, a pause and return must not write anything
    // either.
    Away(match, 2);
    EXPECT_TRUE(NothingSaved()) << "saved after the match ended";
}

TEST(SavedBotMatch, AMoveToTheBackgroundWritesTheOpponentsTheBootTimeTheSnapshotAndTheAimAssistCost) {
    SnapshotMatch match(VeriviGame::BLACK_AND_WHITE);
    ASSERT_TRUE(match.LaunchToFirstAim());
    // This value and the turn index below are set right before the pause, so finding them in the
    // store shows that they were taken at the moment of the pause.
    AimAssistManager::Instance->currentAimAssistCost = 35;
    match.mode().randomTurnIndex = 1;
    match.app().app().SetApplicationPaused(true);
    match.app().Step();

    const auto saved = Utility::DeserializeObject<BotGameData>(Data().BotGameData());
    ASSERT_TRUE(saved);
    // The save keeps whole seconds of boot time: 12'900 ms is written as 12.
    EXPECT_EQ(saved->connectionInterruptionTime, match.clock().bootMilliseconds / 1000);
    EXPECT_EQ(saved->randomTurnIndex, 1);
    ASSERT_EQ(saved->onlineBotPlayerProfiles.size(), 1u);
    const PlayerProfile& opponent = match.mode().onlineBotPlayerProfiles[0];
    EXPECT_EQ(saved->onlineBotPlayerProfiles[0].playerName, opponent.playerName);
    EXPECT_EQ(saved->onlineBotPlayerProfiles[0].userId, opponent.userId);
    EXPECT_EQ(saved->onlineBotPlayerProfiles[0].fakeAvatarId, opponent.fakeAvatarId);
    EXPECT_EQ(saved->onlineBotPlayerProfiles[0].revaroPlayerData.totalGames, opponent.revaroPlayerData.totalGames);
    // Compares the stored text with a snapshot taken now, which holds as long as the board and the
    // turn have not moved on since the pause.
    EXPECT_EQ(Data().OfflineGameRejoinData(), match.Snapshot());
    EXPECT_EQ(Data().LastAimAssistCost(), 35);
}

// Here the match is left but its save stays, unlike the return after more than two turns, which
// clears both texts.
TEST(SavedBotMatch, ALostConnectionSavesTheMatchAndLeavesForTheMenus) {
    SnapshotMatch match(VeriviGame::BLACK_AND_WHITE);
    ASSERT_TRUE(match.LaunchToFirstAim());
    match.app().StepWith([&] { match.mode().OnConnectionInterruption_Gameplay(); });
    EXPECT_FALSE(Data().BotGameData().empty());
    EXPECT_FALSE(Data().OfflineGameRejoinData().empty());
    // The mode is let go within the same step, while the change of scene may take up to 600 more.
    EXPECT_EQ(match.manager().currentGameMode, nullptr);
    EXPECT_TRUE(match.app().StepUntil(InTheMenus, 600));
}

// A saved match from one run, as the phone's store keeps it across a restart.
struct Save {
    std::string bot;
    std::string snapshot;
    std::int64_t bootMilliseconds = 0;
    Engine::DateTime utc;
    std::string opponentName;
    int fakeAvatarId = 0;
    // Id and position of each coin in the order of coinInUseList; the resumed board is compared
    // index by index, so the order counts too.
    std::vector<std::pair<int, Engine::Vector3>> coins;
};

// Everything is copied out by value because the match ends with this function. The launch is
// checked with EXPECT, since a gtest ASSERT cannot be used in a function that returns a value.
Save SaveAMatchAtThePersonsTurn(VeriviGame variant) {
    Save save;
    SnapshotMatch match(variant);
    EXPECT_TRUE(match.LaunchToFirstAim());
    match.app().app().SetApplicationPaused(true);
    match.app().Step();
    save.bot = Data().BotGameData();
    save.snapshot = Data().OfflineGameRejoinData();
    save.bootMilliseconds = match.clock().bootMilliseconds;
    save.utc = match.clock().utc;
    // at(0) throws when the match has no invented opponent, so a wrong mode stops here and does
    // not yield a half-filled Save.
    save.opponentName = match.mode().onlineBotPlayerProfiles.at(0).playerName;
    save.fakeAvatarId = match.mode().onlineBotPlayerProfiles.at(0).fakeAvatarId;
    for (const auto& coin : match.board().coinInUseList) save.coins.emplace_back(coin->id, coin->transform()->position());
    return save;
}

// A new run started `seconds` of boot time after the save (negative: the phone rebooted).
void Restart(SnapshotMatch& run, const Save& save, std::int64_t milliseconds) {
    // The distance is in milliseconds: with a save at 50'000, an argument of 10'000 starts the run
    // at 60'000. Any negative argument gives a boot clock of 2000, whatever the save had.
    run.clock().bootMilliseconds = milliseconds < 0 ? 2000 : save.bootMilliseconds + milliseconds;
    run.clock().utc = Engine::DateTime(save.utc.Ticks() + milliseconds * Engine::TimeSpan::TicksPerMillisecond,
                                       Engine::DateTimeKind::Utc);
    // The texts go into the store after the new run has been built and before it is asked about a
    // rejoin, as a start-up would find them.
    Data().BotGameData(save.bot);
    Data().OfflineGameRejoinData(save.snapshot);
}

// The start-up's resume: the match scene with the loading bar closing, then the mode's resume.
void Resume(SnapshotMatch& run) {
    // The inner callback holds `run` by reference and may be called after this function has
    // returned, so the caller has to keep the run alive while it steps on.
    run.app().StepWith([&run] {
        run.manager().LoadGameplaySceneForOnline([&run] { run.mode().StartRejoinGame(); }, true);
    });
}

class EveryVariantSaved : public ::testing::TestWithParam<VeriviGame> {};

// Takes a save from one match into a second one and compares what the player would notice:
// opponent, board, shooter and coins.
TEST_P(EveryVariantSaved, ARestartTenSecondsLaterResumesTheSameOpponentBoardAndShooterWithoutAFee) {
    const Save save = SaveAMatchAtThePersonsTurn(GetParam());
    ASSERT_FALSE(save.bot.empty());

    SnapshotMatch run(GetParam());
    Restart(run, save, 10'000);
    // Set after the restart and before the resume, so that a fee taken on the way would show as
    // less than 1000.
    Data().revaroPlayerData.coins = 1000;
    ASSERT_TRUE(run.mode().IsOnlineBotRejoin());
    Resume(run);
    ASSERT_TRUE(run.WaitForAim()) << "the resumed turn never opened";
    OfflineAIGameMode& mode = run.mode();
    // The save was made at the person's first aim, so the person has to be the one to shoot again.
    EXPECT_EQ(run.current(), run.person());
    EXPECT_EQ(mode.modeType, OfflineAIGameModeType::FAKE_ONLINE);
    EXPECT_EQ(run.manager().currentGameMode, &mode);
    ASSERT_NE(run.manager().currentVeriviGame, nullptr);
    EXPECT_EQ(run.manager().currentVeriviGame->veriviGame, GetParam());
    ASSERT_EQ(mode.onlineBotPlayerProfiles.size(), 1u);
    EXPECT_EQ(mode.onlineBotPlayerProfiles[0].playerName, save.opponentName);
    EXPECT_EQ(mode.onlineBotPlayerProfiles[0].fakeAvatarId, save.fakeAvatarId);
    EXPECT_EQ(mode.teams.at(1)->playerUserNames, std::vector<std::string>{save.opponentName});
    EXPECT_EQ(Data().revaroPlayerData.coins, 1000) << "a resumed match takes no entry fee";
    // An ASSERT, because the loop below indexes both lists by the saved count.
    ASSERT_EQ(run.board().coinInUseList.size(), save.coins.size());
    for (std::size_t i = 0; i < save.coins.size(); ++i) {
        const Coin* coin = run.board().coinInUseList[i].get();
        // Ids must match exactly, while x and y may differ by a thousandth, as the positions have
        // been through the snapshot's text.
        EXPECT_EQ(coin->id, save.coins[i].first);
        EXPECT_NEAR(coin->transform()->position().x, save.coins[i].second.x, 1e-3);
        EXPECT_NEAR(coin->transform()->position().y, save.coins[i].second.y, 1e-3);
    }
}

// The variant's name becomes part of the test name, where gtest takes letters, digits and
// underscores and wants no duplicates.
INSTANTIATE_TEST_SUITE_P(Saved, EveryVariantSaved,
                         ::testing::Values(VeriviGame::BLACK_AND_WHITE, VeriviGame::DISC_POOL, VeriviGame::FREE_STYLE,
                                           VeriviGame::CRICKET, VeriviGame::CRICKET_STYLE),
                         [](const auto& named) { return std::string(VeriviGameName(named.param)); });

struct LateCase {
    const char* name;
    std::int64_t milliseconds;  // boot time from the save to the start; negative: a reboot
};

class TooLateOrTooEarly : public ::testing::TestWithParam<LateCase> {};

// Restart has just written both texts, so finding them gone shows that the question about the
// rejoin clears a save it turns down.
TEST_P(TooLateOrTooEarly, DropsTheSave) {
    const Save save = SaveAMatchAtThePersonsTurn(VeriviGame::BLACK_AND_WHITE);
    SnapshotMatch run(VeriviGame::BLACK_AND_WHITE);
    Restart(run, save, GetParam().milliseconds);
    EXPECT_FALSE(run.mode().IsOnlineBotRejoin());
    EXPECT_TRUE(NothingSaved());
}

// Together with the resumed cases of 5 and 10 seconds, these rows put the upper limit above 10 and
// at or below 30 seconds. Half a second is refused as well, and -1 selects the low boot clock of a
// reboot.
INSTANTIATE_TEST_SUITE_P(Start, TooLateOrTooEarly,
                         ::testing::Values(LateCase{"FortySeconds", 40'000}, LateCase{"ThirtySeconds", 30'000},
                                           LateCase{"UnderASecond", 500}, LateCase{"AfterAReboot", -1}),
                         [](const auto& named) { return std::string(named.param.name); });

TEST(SavedBotMatch, ASaveTheChecksRefuseIsDroppedAndTheStartGoesHome) {
    const Save save = SaveAMatchAtThePersonsTurn(VeriviGame::BLACK_AND_WHITE);
    SnapshotMatch run(VeriviGame::BLACK_AND_WHITE);
    Restart(run, save, 5'000);
    // A coin id the layout does not have.
    std::string broken = save.snapshot;
    // The broken id is put right behind the opening bracket: a list that begins with 4 then begins
    // with 999,4 and the text remains readable. The search is asserted first, since `at` is no
    // usable position when the key is missing.
    const std::string key = "\"coinIds\":[";
    const std::size_t at = broken.find(key);
    ASSERT_NE(at, std::string::npos);
    broken.insert(at + key.size(), "999,");
    Data().OfflineGameRejoinData(broken);
    // The rejoin question still says yes, as the bot data and the time are in order; the bad coin
    // id is refused later, during the resume.
    ASSERT_TRUE(run.mode().IsOnlineBotRejoin());
    // Opened before the resume so that the refusal's message falls inside the capture.
    Engine::LogCapture log;
    Resume(run);
    EXPECT_TRUE(run.app().StepUntil(InTheMenus, 900));
    EXPECT_TRUE(NothingSaved());
    EXPECT_TRUE(log.Contains("the saved bot match is refused"));
    EXPECT_EQ(run.manager().currentGameMode, nullptr);
}

TEST(BackgroundReturn, APersonsTurnLosesTheTimeAway) {
    SnapshotMatch match(VeriviGame::BLACK_AND_WHITE);
    ASSERT_TRUE(match.LaunchToFirstAim());
    OfflineAIGameMode& mode = match.mode();
    const float before = mode.i;
    Away(match, 5);
    // The time away is charged as a share of the turn: with a turn of 20 s, five seconds away
    // would add 0.25. The tolerance leaves room for the steps that Away itself takes.
    EXPECT_NEAR(mode.i, before + 5.0f / mode.TOTAL_TURN_TIME, 0.02f);
    EXPECT_FALSE(Data().BotGameData().empty()) << "the return writes the save again";
}

TEST(BackgroundReturn, LongerThanTwoTurnsAbandonsTheMatchForTheMenus) {
    SnapshotMatch match(VeriviGame::BLACK_AND_WHITE);
    ASSERT_TRUE(match.LaunchToFirstAim());
    Engine::LogCapture log;
    // One second past two turns even after the cast cuts the fraction: a turn of 15.25 s gives 30
    // + 1 = 31, which is above 30.5.
    Away(match, static_cast<int>(2.0f * match.mode().TOTAL_TURN_TIME) + 1);
    EXPECT_TRUE(log.Contains("Came for Quit"));
    EXPECT_TRUE(NothingSaved());
    // The players are gone as soon as Away returns; the menus scene is given up to 900 steps more.
    EXPECT_TRUE(match.mode().players.empty());
    EXPECT_TRUE(match.app().StepUntil(InTheMenus, 900));
}

TEST(BackgroundReturn, TheMatchEndSavesNothingWhateverTheResult) {
    for (const bool won : {true, false}) {
        SnapshotMatch match(VeriviGame::BLACK_AND_WHITE);
        ASSERT_TRUE(match.LaunchToFirstAim());
        // A short absence first creates a save, so the check after the end shows that an existing
        // save is removed and not merely that none was written.
        Away(match, 1);
        ASSERT_FALSE(Data().BotGameData().empty());
        match.app().StepWith([&] {
            if (won) match.manager().ForceWin();
            else match.manager().ForceLost();
        });
        EXPECT_TRUE(NothingSaved()) << (won ? "won" : "lost");
        EXPECT_EQ(match.mode().isWin, won);
    }
}

// The computer's turn, reached through a shot of the person that touches nothing.
bool ToTheComputersTurn(SnapshotMatch& match) {
    // False if the missing shot could not be played or the turn did not pass within 1800 steps, so
    // callers have to assert the result before they rely on whose turn it is.
    if (!CricketTesting::MissingShot(match)) return false;
    return match.app().StepUntil([&] { return match.current() == match.mode().backPlayer.get(); }, 1800);
}

// Tells the release by the handler's current action being the striker's power action; it describes
// the present moment and does not remember an earlier shot.
bool ComputerShotReleased(const SnapshotMatch& match) {
    const AIPlayer* bot = match.mode().backPlayer.get();
    const ActionHandler* handler = bot->actionHandler.get();
    return handler->currentAction.get() == handler->strikerPowerAction.get();
}

TEST(BackgroundReturn, FiveSecondsAwayOnTheComputersTurnMakeItShootTwoDoNot) {
    for (const int away : {5, 2}) {
        SnapshotMatch match(VeriviGame::BLACK_AND_WHITE);
        ASSERT_TRUE(match.LaunchToFirstAim());
        ASSERT_TRUE(ToTheComputersTurn(match));
        match.app().Step(2);
        // The shot must still be open before the absence, or a release found afterwards would say
        // nothing about the return.
        ASSERT_FALSE(ComputerShotReleased(match));
        Away(match, away);
        // Forced, it shoots once its search has a candidate and a second has passed; left alone it
        // aims for several seconds more.
        const bool shotSoon = match.app().StepUntil([&] { return ComputerShotReleased(match); }, 240);
        // One check serves both passes: after 5 s a release within 240 steps is required, after 2
        // s it must not happen.
        EXPECT_EQ(shotSoon, away == 5) << away << " s away";
    }
}

TEST(BackgroundReturn, AReturnWhileTheComputersCoinsRollMovesNothing) {
    SnapshotMatch match(VeriviGame::BLACK_AND_WHITE);
    ASSERT_TRUE(match.LaunchToFirstAim());
    ASSERT_TRUE(ToTheComputersTurn(match));
    ASSERT_TRUE(match.app().StepUntil([&] { return ComputerShotReleased(match); }, 1800));
    // Read right after the release, while the shot is under way; the return may not carry the
    // striker on by five seconds of rolling, so it has to be within 1 unit of this place
    // afterwards.
    const Engine::Vector3 striker = match.mode().backPlayer->striker->transform()->position();
    Away(match, 5);
    const Engine::Vector3 after = match.mode().backPlayer->striker->transform()->position();
    EXPECT_NEAR(after.x, striker.x, 1.0f);
    EXPECT_NEAR(after.y, striker.y, 1.0f);
    // The action is still the same one, so the return has neither ended the shot nor started a new
    // aim.
    EXPECT_TRUE(ComputerShotReleased(match));
}

}  // namespace
