/*
 * Checks the remote configuration from two sides: the authored JSON files read straight from the
 * assets, and the same sections as a running server serves them. The served list is compared with
 * a fixed set of names and with the reply for each single section. The last test copies the
 * folder, damages three files and expects those three to be reported while the rest are still
 * served.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>

#include "tests/server/support/Http.h"

namespace {

using namespace VeriviTest;
namespace fs = std::filesystem;

// Each name is both the key in the reply and the file name without .json. A section added to or
// removed from the assets must be changed here too, since the served set has to match exactly.
const std::set<std::string> kSections = {
    "adconfig",           "adpassconfig",         "gempassconfig",       "aimassistconfig",
    "verivipassrcconfig", "cricketfrenzyrcconfig", "jackpoteventrcconfig", "epicrusheventconfig",
    "defaultplayerdataconfig", "firstmodeselectionconfig", "forceupdateconfig", "roomconfig",
    "iapoffersconfig",    "matchmakingconfig",    "userhandlerconfig"};

nlohmann::json ReadJson(const fs::path& path) {
    std::ifstream in(path);
    // With exceptions off, a missing or malformed file gives a discarded value rather than a throw
    // from the parser.
    return nlohmann::json::parse(in, nullptr, false);
}

TEST(RemoteConfig, ServesEverySectionOfTheAssetsAsAnObject) {
    // Declared before the server, so it is destroyed after it: the child has ended before its data
    // folder is removed.
    TempDir dir;
    ServerProcess server(dir.Path());
    ASSERT_TRUE(server.Started());
    const auto reply = Get(server, "/remoteconfig");
    ASSERT_EQ(reply.status, 200);
    EXPECT_TRUE(reply.json["errors"].empty()) << reply.json["errors"].dump();
    std::set<std::string> served;
    for (const auto& [key, value] : reply.json["sections"].items()) {
        served.insert(key);
        EXPECT_TRUE(value.is_object()) << key;
        // One section by name is the same object.
        EXPECT_EQ(Get(server, "/remoteconfig/" + key).json, value) << key;
    }
    // Comparing whole sets catches a missing section as well as an unexpected one.
    EXPECT_EQ(served, kSections);
}

// Values the game depends on: a build of version 32 must not be blocked, the watch keeps its
// 3-second spacing, offers and matchmaking ranges must be usable, and the room table is the one
// the game ships with.
TEST(RemoteConfig, AuthoredValuesFitTheGamesDefaults) {
    const fs::path folder = fs::path(VERIVI_SOURCE_ASSETS) / "remoteconfig";
    const auto update = ReadJson(folder / "forceupdateconfig.json");
    // The fallback values are chosen to fail: without the key, 99 is not at most 32, and in the
    // next check 0 is not at least 32.
    EXPECT_LE(update.value("minimumRequiredVersion", 99), 32);
    EXPECT_GE(update.value("latestVersion", 0), 32);

    const auto handler = ReadJson(folder / "userhandlerconfig.json");
    EXPECT_EQ(handler.value("connectionCheckInterval", 0.0), 3.0);
    EXPECT_TRUE(handler["isLoginSystemOn"].is_boolean());

    const auto offers = ReadJson(folder / "iapoffersconfig.json");
    EXPECT_GT(offers.value("noOfGamesToShowNoAdsOffer", 0), 0);
    EXPECT_GT(offers.value("noOfGamesToShowWelcomeOffer", 0), 0);

    const auto matchmaking = ReadJson(folder / "matchmakingconfig.json");
    for (const char* range : {"waitForRealPlayer", "extraEstimatedTime"}) {
        // A missing min reads as -1 and fails here, which leaves the next line to check only the
        // order of the two ends.
        EXPECT_GE(matchmaking[range].value("min", -1), 0) << range;
        EXPECT_LE(matchmaking[range].value("min", 1), matchmaking[range].value("max", 0)) << range;
    }

    const auto rooms = ReadJson(folder / "roomconfig.json");
    // Compared as parsed values, so spacing and key order may differ between the two files but no
    // value may.
    EXPECT_EQ(rooms, ReadJson(fs::path(VERIVI_SOURCE_ASSETS) / "tables" / "rooms.json"));
    // Stops here on an empty table, because the loop below would then pass without checking
    // anything.
    ASSERT_FALSE(rooms["rooms"].empty());
    for (std::size_t i = 0; i < rooms["rooms"].size(); ++i) {
        // A room's id must equal its position: the first entry has 0, the second 1, with no gaps
        // or reordering.
        EXPECT_EQ(rooms["rooms"][i].value("roomId", -1), static_cast<int>(i));
    }

    const auto player = ReadJson(folder / "defaultplayerdataconfig.json");
    EXPECT_EQ(player.value("xpLevel", 0), 1);
    // The fallback "x" makes an absent key fail too: the field must be present and empty.
    EXPECT_EQ(player.value("deviceId", "x"), "") << "the device id must never travel in a record";

    const auto first = ReadJson(folder / "firstmodeselectionconfig.json");
    EXPECT_GE(first.value("firstVeriviGame", -1), 0);
    EXPECT_LE(first.value("firstVeriviGame", 9), 4);
}

TEST(RemoteConfig, BrokenSectionsAreReportedAloneAndTheRestServed) {
    TempDir dir;
    const fs::path assets = dir.Path() / "assets";
    // The copy creates its target folder but not the parents, so assets has to exist first.
    fs::create_directories(assets);
    fs::copy(fs::path(VERIVI_SOURCE_ASSETS) / "remoteconfig", assets / "remoteconfig");
    // Cut off inside "true", so it does not parse; the next file parses but is an array. Each
    // temporary stream closes at the end of its statement, so the contents are on disk before the
    // server starts.
    std::ofstream(assets / "remoteconfig" / "aimassistconfig.json") << R"({"isShowTutorial": tru)";
    std::ofstream(assets / "remoteconfig" / "adconfig.json") << R"([true])";
    fs::remove(assets / "remoteconfig" / "iapoffersconfig.json");

    ServerProcess server(dir.Path() / "data", assets);
    ASSERT_TRUE(server.Started());
    const auto all = Get(server, "/remoteconfig");
    ASSERT_EQ(all.status, 200);
    // A braced list of string-led pairs becomes a JSON object, so the order of the three entries
    // does not matter. Equality also rules out a fourth error.
    EXPECT_EQ(all.json["errors"],
              (nlohmann::json{{"aimassistconfig", "not valid JSON"},
                              {"adconfig", "not a JSON object"},
                              {"iapoffersconfig", "missing"}}));
    // Fifteen names less the three damaged ones leaves 12 sections.
    EXPECT_EQ(all.json["sections"].size(), kSections.size() - 3);
    EXPECT_EQ(all.json["sections"]["forceupdateconfig"],
              ReadJson(fs::path(VERIVI_SOURCE_ASSETS) / "remoteconfig" / "forceupdateconfig.json"));

    struct Case {
        const char* key;
        int status;
    };
    // A file that is there but unusable gives 422; a removed file and a name that never existed
    // both give 404. A healthy section still gives 200 beside them.
    for (const Case& c : {Case{"aimassistconfig", 422}, Case{"adconfig", 422},
                          Case{"iapoffersconfig", 404}, Case{"nosuchsection", 404},
                          Case{"userhandlerconfig", 200}}) {
        EXPECT_EQ(Get(server, std::string("/remoteconfig/") + c.key).status, c.status) << c.key;
    }

    // A mended file is served on the next request, with no restart.
    std::ofstream(assets / "remoteconfig" / "adconfig.json") << R"({"canShowInterstitial": false})";
    EXPECT_EQ(Get(server, "/remoteconfig/adconfig").json, (nlohmann::json{{"canShowInterstitial", false}}));
}

}  // namespace
