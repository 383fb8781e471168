#include <gtest/gtest.h>

#include <string>

#include "engine/log/Debug.h"
#include "rules/SnapshotValidator.h"
#include "tests/rules/snapshot/support/SnapshotJson.h"
#include "tests/rules/snapshot/support/SnapshotMatch.h"

// Damaged snapshots handed to the variant of a running match: each is refused with its reason in
// the log, and the match goes on exactly as it was.
namespace {

using namespace Kovra::Verivi;
using Engine::Json;
using SnapshotTesting::SnapshotMatch;

struct Damage {
    const char* name;
    void (*apply)(Json& tree);  // on the tree of a valid snapshot; none for `raw`
    const char* raw;            // the whole text, when it is not a damaged snapshot
    const char* reason;         // part of the logged reason
};

Json& Shot(Json& t) { return t["veriviGameData"]["shotInfo"]; }
Json& Coins(Json& t) { return t["veriviGameData"]["coinDatas"]; }

const Damage kDamages[] = {
    {"not JSON", nullptr, "{\"numberOfGamesPlayed\": 0, \"turnData\": {", "not JSON"},
    {"a list", nullptr, "[1, 2, 3]", "not a snapshot record"},
    {"no turn record", [](Json& t) { t.erase("turnData"); }, nullptr, "no turn record"},
    {"a null turn record", [](Json& t) { t["turnData"] = nullptr; }, nullptr, "no turn record"},
    {"no board record", [](Json& t) { t.erase("veriviGameData"); }, nullptr, "no board record"},
    {"no shot record", [](Json& t) { t["veriviGameData"].erase("shotInfo"); }, nullptr, "no shot record"},
    {"an unknown coin id", [](Json& t) { Coins(t)[0]["id"] = 97; }, nullptr, "coin id 97 is not in the layout"},
    {"a doubled coin id", [](Json& t) { Coins(t)[1]["id"] = Coins(t)[0]["id"]; }, nullptr, "twice"},
    {"a coin on the board and credited",
     [](Json& t) { t["teamDatas"][0]["coinIds"] = Json::array({Coins(t)[0]["id"]}); }, nullptr,
     "both on the board and credited"},
    {"a coin credited to both sides",
     [](Json& t) {
         Coins(t)[0]["isPocketed"] = true;
         t["teamDatas"][0]["coinIds"] = Json::array({Coins(t)[0]["id"]});
         t["teamDatas"][1]["coinIds"] = Json::array({Coins(t)[0]["id"]});
     },
     nullptr, "credited twice"},
    {"an unknown coin in the shot", [](Json& t) { Shot(t)["pocketedCoins"] = Json::array({55}); }, nullptr,
     "the layout does not hold"},
    {"three sides", [](Json& t) { t["teamDatas"].push_back(t["teamDatas"][0]); }, nullptr, "3 sides"},
    {"one side", [](Json& t) { t["teamDatas"].erase(1); }, nullptr, "1 sides"},
    {"a negative due", [](Json& t) { t["teamDatas"][1]["dueCounter"] = -1; }, nullptr, "negative due"},
    {"a negative score", [](Json& t) { t["teamDatas"][0]["score"] = -10; }, nullptr, "negative score"},
    {"an unknown player's turn", [](Json& t) { t["turnData"]["currentPlayerTurnId"] = 7; }, nullptr,
     "unknown player 7"},
    {"an unknown shooter", [](Json& t) { Shot(t)["playerId"] = 5; }, nullptr, "unknown player 5"},
    {"a seat list longer than the side", [](Json& t) { t["teamDatas"][0]["sideId"].push_back(3); }, nullptr,
     "do not match"},
    {"a colour out of range", [](Json& t) { t["teamDatas"][1]["coinType"] = 9; }, nullptr, "plays colour 9"},
    {"a variant out of range", [](Json& t) { t["veriviGameType"] = 12; }, nullptr, "unknown variant 12"},
    {"another variant", [](Json& t) { t["veriviGameType"] = 4; }, nullptr, "variant 4 while variant 0"},
    {"a puck count the room does not play", [](Json& t) { t["veriviGameData"]["coinCount"] = 5; }, nullptr,
     "the room plays"},
    {"an opening rotation out of range", [](Json& t) { t["veriviGameData"]["coinRotation"] = 99; }, nullptr,
     "rotation 99"},
};

// The end of the running turn moves with the frames stepped in between.
const std::vector<std::string> kClockFields = {"currentPlayerTurnEndTime"};

TEST(RefusedSnapshot, EachDamageIsRefusedWithItsReasonAndLeavesTheMatchAsItWas) {
    SnapshotMatch match(VeriviGame::BLACK_AND_WHITE);
    ASSERT_TRUE(match.LaunchToFirstAim());
    const std::string valid = match.Snapshot();
    ASSERT_FALSE(SnapshotValidator(match.variant()).Refusal(valid)) << "the match's own snapshot is refused";
    BasePlayer* turn = match.current();

    for (const Damage& damage : kDamages) {
        SCOPED_TRACE(damage.name);
        std::string text = damage.raw != nullptr ? damage.raw : "";
        if (damage.apply != nullptr) {
            Json tree = SnapshotTesting::Tree(valid);
            damage.apply(tree);
            text = SnapshotTesting::Text(tree);
        }
        const std::string before = match.Snapshot();
        Engine::LogCapture log;
        match.app().StepWith([&] { match.variant().SetRejoinGameData(text); });
        EXPECT_TRUE(log.Contains("Match snapshot refused")) << text;
        EXPECT_TRUE(log.Contains(damage.reason)) << "expected \"" << damage.reason << "\" for " << text;
        EXPECT_EQ(match.current(), turn);
        std::string changed;
        for (const std::string& line : SnapshotTesting::Differences(before, match.Snapshot(), kClockFields)) changed += line + "\n";
        EXPECT_EQ(changed, "");
    }
    // The refusals left a playable turn.
    ASSERT_TRUE(match.WaitForAim());
    EXPECT_TRUE(match.Shoot(0.5f, match.board().coinKing->transform()->position(), 0.5f));
}

// The record is picked by the snapshot's own variant number: a cricket-style text is read whole by
// the cricket-style rules, and one that only claims the record in a type field is not taken for it.
TEST(RefusedSnapshot, TheRecordFollowsTheVariantNumberNotATypeName) {
    SnapshotMatch match(VeriviGame::CRICKET_STYLE);
    ASSERT_TRUE(match.LaunchToFirstAim());
    Json tree = SnapshotTesting::Tree(match.Snapshot());
    ASSERT_TRUE(tree.contains("pocketStreak"));
    tree["$type"] = "Kovra.Verivi.RejoinGameData, Rules";
    EXPECT_FALSE(SnapshotValidator(match.variant()).Refusal(SnapshotTesting::Text(tree)));
    tree["veriviGameType"] = 0;
    const auto why = SnapshotValidator(match.variant()).Refusal(SnapshotTesting::Text(tree));
    ASSERT_TRUE(why);
    EXPECT_NE(why->find("variant 0 while variant 4"), std::string::npos) << *why;
}

}  // namespace
