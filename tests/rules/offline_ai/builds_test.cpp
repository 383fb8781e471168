/*
 * Checks how a computer match is put together from the player's data, the room and the mode's
 * tables. Each launch test writes its inputs first, launches, and steps frames until two players
 * are seated, because the build takes the inputs in on the way. Seats and panels are then compared
 * by one shared helper, while colours, picture sets, names and strength are compared per case. The
 * invented opponent is checked without a launch, by asking the mode for profiles directly.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <string>

#include "ai/behaviour/AIBehaviour.h"
#include "ai/behaviour/AIProfiles.h"
#include "ai/behaviour/FakeAvatarSO.h"
#include "board/match/PlayerTeam.h"
#include "board/player/AIPlayer.h"
#include "board/player/OfflinePlayer.h"
#include "board/views/GameplayUIManager.h"
#include "board/views/PlayerTeamView.h"
#include "core/DataManager.h"
#include "core/ExperienceConfig.h"
#include "core/RoomManager.h"
#include "inventory/CosmeticsManager.h"
#include "rules/OfflineAIGameMode.h"
#include "tests/rules/snapshot/support/SnapshotMatch.h"

// Who sits where with which colour and name in each build of a computer match, the invented
// opponent's profile, and the online-looking bot's strength, in matches the scene flow launches.
namespace {

using namespace Kovra::Verivi;
using SnapshotTesting::SnapshotMatch;

// Needs a live DataManager; the tests here construct their SnapshotMatch before the first call.
DataManager& Data() { return *DataManager::Instance; }

// Gives null for an index past the last panel instead of reading outside the list. The screen
// keeps ownership, so the pointer is good only as long as the panel is.
PlayerTeamView* Panel(std::size_t i) {
    const GameplayView* screen = GameplayUIManager::Instance->gameplayView.get();
    return i < screen->playerTeamViews.size() ? screen->playerTeamViews[i].get() : nullptr;
}

// Seats, sides and panels every build shares: the person at seat 0 of side 0, the computer at
// seat 1 of side 1, each side on its own panel.
void ExpectSeats(const OfflineAIGameMode& mode) {
    // The sizes come first because the lines below index both lists. A failed ASSERT returns from
    // this helper only; the calling test carries on.
    ASSERT_EQ(mode.teams.size(), 2u);
    ASSERT_EQ(mode.players.size(), 2u);
    // The seat list must point at the very objects that frontPlayer and backPlayer own, so the
    // comparison is by address.
    EXPECT_EQ(mode.players[0], mode.frontPlayer.get());
    EXPECT_EQ(mode.players[1], mode.backPlayer.get());
    EXPECT_EQ(mode.frontPlayer->index, 0);
    EXPECT_EQ(mode.backPlayer->index, 1);
    EXPECT_EQ(mode.frontPlayer->team, mode.teams[0]);
    EXPECT_EQ(mode.backPlayer->team, mode.teams[1]);
    EXPECT_EQ(mode.myTeam, mode.teams[0]);
    EXPECT_EQ(Panel(0)->team, mode.teams[0]);
    EXPECT_EQ(Panel(1)->team, mode.teams[1]);
}

// The colour and picture set expected for the person after a given number of games; the computer's
// set follows from the person's.
struct PlainCase {
    int noOfGames;
    CoinType person;
    int personSet;
};

class PlainBuild : public ::testing::TestWithParam<PlainCase> {};

TEST_P(PlainBuild, ColoursFollowTheGameCountAndTheComputerIsNamedAI) {
    SnapshotMatch match(VeriviGame::BLACK_AND_WHITE);
    Data().playerData.playerName = "Mira";
    // Set before the launch, since the build picks the colours from this count.
    match.mode().noOfGames = GetParam().noOfGames;
    match.LaunchPlain(2);
    // The seats are filled some frames after the launch call, so the test steps until they are,
    // for at most 600 frames.
    ASSERT_TRUE(match.app().StepUntil([&] { return match.mode().players.size() == 2; }, 600));
    const OfflineAIGameMode& mode = match.mode();
    ExpectSeats(mode);
    EXPECT_EQ(mode.teams[0]->coinType, GetParam().person);
    EXPECT_EQ(mode.teams[0]->coinIndex, GetParam().personSet);
    // A plain match uses sets 0 and 1 only, so the computer gets the one left over: a person on
    // set 1 leaves 0.
    EXPECT_EQ(mode.teams[1]->coinIndex, 1 - GetParam().personSet);
    EXPECT_EQ(mode.teams[0]->playerUserNames, std::vector<std::string>{"Mira"});
    EXPECT_EQ(mode.teams[1]->playerUserNames, std::vector<std::string>{"AI"});
    // Started from the offline menu: no profiles on either side.
    EXPECT_TRUE(mode.teams[0]->playerProfiles.empty());
    EXPECT_TRUE(mode.teams[1]->playerProfiles.empty());
}

// An even count gives the person A with set 1, an odd one B with set 0. Count 2 shows that the
// colours swap back instead of staying swapped after the first game.
INSTANTIATE_TEST_SUITE_P(GameCount, PlainBuild,
                         ::testing::Values(PlainCase{0, CoinType::A, 1}, PlainCase{1, CoinType::B, 0},
                                           PlainCase{2, CoinType::A, 1}));

struct OnlineCase {
    const char* name;
    int localPuck;
    std::vector<int> opponentPucks;  // the equipment table's list for the player's level
    CoinType person;
    int opponentSet;  // the picture set the opponent's coins show
};

class OnlineLookingBuild : public ::testing::TestWithParam<OnlineCase> {};

TEST_P(OnlineLookingBuild, ColoursFollowThePlayersPuckAndTheSamePuckSwapsThePictureSet) {
    SnapshotMatch match(VeriviGame::BLACK_AND_WHITE);
    Data().playerData.puckIndex = GetParam().localPuck;
    // Every level's entry gets the same list, so the expected puck does not depend on which entry
    // the player's level selects.
    for (PlayerLevelBotConfiguration& c : match.mode().playerLevelBotConfigurations) c.puckIndex = GetParam().opponentPucks;
    match.Launch();
    ASSERT_TRUE(match.app().StepUntil([&] { return match.mode().players.size() == 2; }, 600));
    const OfflineAIGameMode& mode = match.mode();
    ExpectSeats(mode);
    const PlayerProfile& opponent = mode.onlineBotPlayerProfiles.at(0);
    EXPECT_EQ(mode.teams[0]->coinType, GetParam().person);
    // The sides never share a colour: the opponent's is always the one the person did not get,
    // even when both have the same puck.
    EXPECT_EQ(mode.teams[1]->coinType, GetParam().person == CoinType::A ? CoinType::B : CoinType::A);
    EXPECT_EQ(mode.teams[0]->coinIndex, GetParam().localPuck);
    EXPECT_EQ(mode.teams[1]->coinIndex, GetParam().opponentSet);
    EXPECT_EQ(mode.teams[1]->playerUserNames, std::vector<std::string>{opponent.playerName});
    ASSERT_EQ(mode.teams[1]->playerProfiles.size(), 1u);
    // The team must carry the profile the mode invented, and the user id ties the two together.
    EXPECT_EQ(mode.teams[1]->playerProfiles[0].userId, opponent.userId);
    EXPECT_EQ(mode.teams[0]->playerProfiles.at(0).puckIndex, GetParam().localPuck);
}

// Puck 0 gives the person B, while 2 and 3 give A. The opponent shows its own listed puck as the
// set unless it equals the player's; then 0 turns into 1 and 2 into 0, so that the two sides'
// coins can be told apart.
INSTANTIATE_TEST_SUITE_P(
    Pucks, OnlineLookingBuild,
    ::testing::Values(OnlineCase{"DefaultPuckPlaysBlack", 0, {2}, CoinType::B, 2},
                      OnlineCase{"OtherPuckPlaysWhite", 3, {1}, CoinType::A, 1},
                      // Only the player's own puck is listed: the opponent takes it, shown in set 1.
                      OnlineCase{"SamePuckZeroShowsSetOne", 0, {0}, CoinType::B, 1},
                      OnlineCase{"SamePuckTwoShowsSetZero", 2, {2}, CoinType::A, 0}),
    [](const auto& named) { return std::string(named.param.name); });

// The person bats if the count is even or the tutorials are not done; only an odd count with all
// of them done gives the computer the bat.
struct CricketCase {
    const char* name;
    int totalGames;
    bool tutorialsDone;
    bool personBats;
};

class OnlineLookingCricket : public ::testing::TestWithParam<CricketCase> {};

TEST_P(OnlineLookingCricket, ThePersonBatsOnAnEvenCountOrWhileTutorialsRemain) {
    SnapshotMatch match(VeriviGame::CRICKET);
    Data().revaroPlayerData.totalGames = GetParam().totalGames;
    TutorialStateData& t = Data().tutorialStateData;
    // One value goes to all three flags, so the cases cover all done or none done, not a mixture.
    t.chestTutorial = t.isFirstWinChestClaimed = t.cricketBowlingTutorialPlayed = GetParam().tutorialsDone ? 1 : 0;
    match.Launch();
    ASSERT_TRUE(match.app().StepUntil([&] { return match.mode().players.size() == 2; }, 600));
    const OfflineAIGameMode& mode = match.mode();
    ExpectSeats(mode);
    // Batting shows as colour A with set 1 and the other side as B with set 0, so colour and set
    // are checked from the same flag.
    EXPECT_EQ(mode.teams[0]->coinType, GetParam().personBats ? CoinType::A : CoinType::B);
    EXPECT_EQ(mode.teams[0]->coinIndex, GetParam().personBats ? 1 : 0);
    EXPECT_EQ(mode.teams[1]->coinIndex, GetParam().personBats ? 0 : 1);
}

// Count 4 bats by being even. Count 5 is odd, so the tutorials decide: left over, the person still
// bats; done, the computer does.
INSTANTIATE_TEST_SUITE_P(Innings, OnlineLookingCricket,
                         ::testing::Values(CricketCase{"EvenCount", 4, true, true},
                                           CricketCase{"OddCountTutorialsLeft", 5, false, true},
                                           CricketCase{"OddCountTutorialsDone", 5, true, false}),
                         [](const auto& named) { return std::string(named.param.name); });

TEST(InventedOpponent, HasAHexIdANameAndFaceFromTheTableAFrameThePlayerOwnsAndStatisticsInRange) {
    SnapshotMatch match(VeriviGame::BLACK_AND_WHITE);
    // The start-up's cosmetics, with a new player's unlocked frames.
    Data().gameObject()->AddComponent<CosmeticsManager>()->LoadData();
    // The frame check below searches this list, and with an empty one no frame could ever match.
    ASSERT_FALSE(CosmeticsManager::Instance->unlockedFrames.empty());
    // The start-up's experience table, which bounds the opponent's level.
    Data().xpData = *ExperienceConfig::LoadFromAssets();
    // With 0 games and level 3 the expected ranges are easy to read: games lie directly within the
    // table's difference, the level within 3 plus its difference.
    Data().revaroPlayerData.totalGames = 0;
    Data().revaroPlayerData.xpLevel = 3;
    OfflineAIGameMode& mode = match.mode();
    ASSERT_TRUE(mode.fakeAvatarSO);
    ASSERT_FALSE(mode.botProfileDatas.empty());
    // The profiles vary from call to call, so one draw would prove little about the ranges; twenty
    // rounds of two give forty samples.
    for (int round = 0; round < 20; ++round) {
        mode.OnFetchFakeOnlinePlayerData(2);
        // The size stays 2 in every round, so a new fetch must replace the earlier profiles;
        // adding to them would give 4 in the second round.
        ASSERT_EQ(mode.onlineBotPlayerProfiles.size(), 2u);
        for (const PlayerProfile& p : mode.onlineBotPlayerProfiles) {
            ASSERT_EQ(p.userId.size(), 16u);
            EXPECT_TRUE(std::all_of(p.userId.begin(), p.userId.end(), [](char c) { return std::isxdigit(c) != 0; }));
            // The lookup with at() also checks the avatar id, as one outside the table throws and
            // fails the test.
            const FakeAvatarData& face = mode.fakeAvatarSO->fakeAvatarDataList.at(static_cast<std::size_t>(p.fakeAvatarId));
            EXPECT_NE(std::find(face.fakeNames.begin(), face.fakeNames.end(), p.playerName), face.fakeNames.end());
            // Headless runs paint no pictures; the face is the table entry's either way.
            EXPECT_EQ(p.profileSprite, face.avatarSprite);
            const auto& frames = CosmeticsManager::Instance->unlockedFrames;
            EXPECT_TRUE(std::any_of(frames.begin(), frames.end(), [&](const FrameData& f) { return f.frameId == p.frameId; }));
            const BotProfileData& ranges = mode.botProfileDatas.front();  // a new player's strength is 0
            EXPECT_GE(p.revaroPlayerData.totalGames, ranges.totalMatchDifference.x);
            EXPECT_LE(p.revaroPlayerData.totalGames, ranges.totalMatchDifference.y);
            EXPECT_GE(p.revaroPlayerData.xpLevel, 3 + ranges.xpLevelDifference.x);
            EXPECT_LE(p.revaroPlayerData.xpLevel, 3 + ranges.xpLevelDifference.y);
            // The statistics must nest: the current streak fits in the best one, the best in the
            // wins, and the wins in the games played.
            EXPECT_LE(p.revaroPlayerData.totalWin, p.revaroPlayerData.totalGames);
            EXPECT_LE(p.revaroPlayerData.bestWinStreak, std::max(p.revaroPlayerData.totalWin, 0));
            EXPECT_LE(p.revaroPlayerData.currentWinStreak, p.revaroPlayerData.bestWinStreak);
            // The level indexes the experience table, and the points must stay strictly below that
            // entry's need; reaching it would mean the next level.
            const int needed = Data().xpData.experienceDetails.at(static_cast<std::size_t>(p.revaroPlayerData.xpLevel)).experience;
            EXPECT_GE(p.revaroPlayerData.currentxp, 0);
            EXPECT_LT(p.revaroPlayerData.currentxp, needed);
            EXPECT_NE(p.puckIndex, Data().playerData.puckIndex);
        }
    }
}

// A room index of 0 or more in these cases overrides the streak; either source is limited to the
// last profile.
struct StrengthCase {
    const char* name;
    int winStreak;
    int roomBotIndex;  // -1: the room leaves it to the streak
    int strength;      // the online-bot profile the computer gets
};

class OnlineLookingStrength : public ::testing::TestWithParam<StrengthCase> {};

TEST_P(OnlineLookingStrength, ComesFromTheStreakAndRoomOrTheRoomsOwnIndexKeptToTheProfiles) {
    SnapshotMatch match(VeriviGame::BLACK_AND_WHITE);
    Data().revaroPlayerData.currentWinStreak = GetParam().winStreak;
    // The launch selects the table's first room.
    RoomManager::Instance->GetRoomModel(0)->botIndex = GetParam().roomBotIndex;
    match.Launch();
    ASSERT_TRUE(match.app().StepUntil([&] { return match.mode().players.size() == 2; }, 600));
    // The cast gives null if the computer got another kind of behaviour, which the next line turns
    // into a failure before Profile() is called.
    const auto* behaviour = dynamic_cast<const AIBehaviour*>(match.mode().backPlayer->aiBehaviour.get());
    ASSERT_NE(behaviour, nullptr);
    const auto& profiles = match.mode().aiProfiles->aiProfilesForOnlineBots;
    // The cases name 5 as the last profile, so a longer or shorter list has to stop the test here.
    ASSERT_EQ(profiles.size(), 6u);
    // Compared by address: the behaviour must use the table's own profile, not an equal copy.
    EXPECT_EQ(behaviour->Profile(), profiles[static_cast<std::size_t>(GetParam().strength)].get());
}

// Streak 2 in the first room gives profile 2, and 40 is cut to 5. A room index of 4 wins over
// streak 2, and 99 is cut to 5 as well.
INSTANTIATE_TEST_SUITE_P(Strength, OnlineLookingStrength,
                         ::testing::Values(StrengthCase{"StreakInRoomZero", 2, -1, 2},
                                           StrengthCase{"LongStreakKeptToTheLast", 40, -1, 5},
                                           StrengthCase{"RoomsOwnIndex", 2, 4, 4},
                                           StrengthCase{"RoomsIndexPastTheEnd", 0, 99, 5}),
                         [](const auto& named) { return std::string(named.param.name); });

}  // namespace
