#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include "board/match/PlayerTeam.h"
#include "board/table/Coin.h"
#include "core/Utility.h"
#include "rules/RejoinGameData.h"
#include "tests/rules/snapshot/support/SnapshotJson.h"
#include "tests/rules/snapshot/support/SnapshotMatch.h"

// The snapshot of each variant at the person's first turn of a computer match, against the stored
// text of that moment, and the same snapshot restored into a match scene loaded afresh in a new run:
// the restored match writes the snapshot it was given.
namespace {

using namespace Kovra::Verivi;
using SnapshotTesting::Differences;
using SnapshotTesting::SnapshotMatch;

std::string GoldenPath(VeriviGame variant) {
    return std::string(VERIVI_SNAPSHOT_GOLDEN_DIR) + "/" + std::string(VeriviGameName(variant)) + ".json";
}

std::string ReadFile(const std::string& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

std::string Joined(const std::vector<std::string>& lines) {
    std::string out;
    for (const std::string& line : lines) out += line + "\n";
    return out;
}

// The end of the running turn is on the server clock, which moves with the frames the test steps.
const std::vector<std::string> kClockFields = {"currentPlayerTurnEndTime"};

class EveryVariant : public ::testing::TestWithParam<VeriviGame> {};

// VERIVI_SNAPSHOT_GOLDEN_WRITE=1 writes the stored texts instead of comparing, after a change that
// is meant to change what a snapshot holds.
TEST_P(EveryVariant, TheFirstTurnsSnapshotIsTheStoredOneWithItsNumbers) {
    SnapshotMatch match(GetParam());
    ASSERT_TRUE(match.LaunchToFirstAim());
    ASSERT_EQ(match.current(), match.person());
    const std::string text = match.Snapshot();
    if (std::getenv("VERIVI_SNAPSHOT_GOLDEN_WRITE") != nullptr) {
        std::ofstream(GoldenPath(GetParam())) << text << "\n";
        GTEST_SKIP() << "wrote " << GoldenPath(GetParam());
    }
    const std::string golden = ReadFile(GoldenPath(GetParam()));
    ASSERT_FALSE(golden.empty()) << "no stored snapshot at " << GoldenPath(GetParam());
    EXPECT_EQ(Joined(Differences(golden, text, kClockFields)), "");

    // The numbers the stored text pins, read back through the record.
    const auto data = Utility::DeserializeObject<RejoinGameData>(text);
    ASSERT_TRUE(data);
    EXPECT_EQ(SnapshotTesting::Tree(text)["veriviGameType"], static_cast<int>(GetParam()));
    ASSERT_EQ(data->teamDatas.size(), 2u);
    EXPECT_EQ(data->teamDatas[0].teamPlayerId, std::vector<int>{0});
    EXPECT_EQ(data->teamDatas[1].teamPlayerId, std::vector<int>{1});
    EXPECT_EQ(data->teamDatas[0].sideId, std::vector<int>{static_cast<int>(PlayerSideType::FRONT)});
    EXPECT_EQ(data->turnData.currentPlayerTurnId, 0);
    EXPECT_FALSE(data->turnData.trajectoryData) << "a computer match has no room aim record";
    EXPECT_EQ(data->veriviGameData.coinDatas.size(), match.board().coinInUseList.size());
}

TEST_P(EveryVariant, ASnapshotRestoredInAFreshRunResumesTheSameBoardSidesShotAndTurn) {
    std::string text;
    std::vector<std::pair<int, Engine::Vector3>> coins;
    float secondsLeft = 0.0f;
    {
        SnapshotMatch first(GetParam());
        ASSERT_TRUE(first.LaunchToFirstAim());
        text = first.Snapshot();
        secondsLeft = first.mode().RemainingSeconds();
        for (const auto& coin : first.board().coinInUseList) coins.emplace_back(coin->id, coin->transform()->position());
    }

    SnapshotMatch resumed(GetParam());
    resumed.Resume(text);
    ASSERT_TRUE(resumed.WaitForAim()) << "the restored turn never opened";
    EXPECT_EQ(resumed.current(), resumed.person());
    EXPECT_EQ(resumed.manager().currentGameMode, &resumed.mode());
    // The turn goes on with what was left of it, less the frames of the resume itself.
    EXPECT_NEAR(resumed.mode().RemainingSeconds(), secondsLeft, 1.5f);
    ASSERT_EQ(resumed.board().coinInUseList.size(), coins.size());
    for (std::size_t i = 0; i < coins.size(); ++i) {
        const Coin* coin = resumed.board().coinInUseList[i].get();
        EXPECT_EQ(coin->id, coins[i].first);
        EXPECT_NEAR(coin->transform()->position().x, coins[i].second.x, 1e-3) << "coin " << coin->id;
        EXPECT_NEAR(coin->transform()->position().y, coins[i].second.y, 1e-3) << "coin " << coin->id;
        EXPECT_TRUE(coin->isActive) << "coin " << coin->id;
    }
    EXPECT_EQ(Joined(Differences(text, resumed.Snapshot(), kClockFields)), "");
}

INSTANTIATE_TEST_SUITE_P(Snapshot, EveryVariant,
                         ::testing::Values(VeriviGame::BLACK_AND_WHITE, VeriviGame::DISC_POOL, VeriviGame::FREE_STYLE,
                                           VeriviGame::CRICKET, VeriviGame::CRICKET_STYLE),
                         [](const auto& named) { return std::string(VeriviGameName(named.param)); });

}  // namespace
