/*
 * Writes configuration sections to disk, serves them from a local server process, launches the
 * game against that address and reads the values back from the managers that use them. The
 * sections must be written before the server starts, and the checks wait until the remote
 * configuration manager reports its data as loaded. A scene change at the end shows that the aim
 * assist object and its served settings outlive the menus.
 */
#include <gtest/gtest.h>

#include <string>

#include "board/player/AimAssistManager.h"
#include "core/DataManager.h"
#include "core/net/FirebaseRemoteConfigManager.h"
#include "core/net/RemoteConfigSections.h"
#include "engine/object/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "flow/UserHandler.h"
#include "online/NetworkManager.h"
#include "online/PunNetwork.h"
#include "progression/AdPassInstanceHandler.h"
#include "progression/CricketFrenzyManager.h"
#include "progression/EpicRushEventManager.h"
#include "progression/JackpotMonthManager.h"
#include "progression/VeriviPassManager.h"
#include "services/WelcomeOfferManager.h"
#include "tests/core/net/support/ServedSections.h"
#include "tests/flow/startup/support/StartupPhone.h"

namespace {

using namespace Kovra::Verivi;
using StartupTest::StartupPhone;

// Every section whose feature sits above the configuration is served with values of its own, none
// of them the shipped ones, by a real server; the game's own menu scene then shows each of them at
// its feature.
TEST(RemoteConfigReceivers, ServedSectionsChangeTheirFeaturesMadeByTheScenes) {
    VeriviTest::TempDir dir;
    const auto assets = NetTest::AssetsWithEdits(dir.Path());
    NetTest::WriteSection(assets, "aimassistconfig", R"({"isShowTutorial":false,"isSoftTutorial":true,"showAfterNoOfGames":7})");
    NetTest::WriteSection(assets, "matchmakingconfig",
                          R"({"waitForRealPlayer":{"min":11,"max":14},"extraEstimatedTime":{"min":1,"max":2}})");
    // One section feeds two owners: the 4 is read back from DataManager and the 9 from
    // WelcomeOfferManager, so swapped fields would fail both checks.
    NetTest::WriteSection(assets, "iapoffersconfig", R"({"noOfGamesToShowNoAdsOffer":4,"noOfGamesToShowWelcomeOffer":9})");
    NetTest::WriteSection(assets, "userhandlerconfig", R"({"isLoginSystemOn":true,"connectionCheckInterval":4.5})");
    // This section and the next share their field names, so 77 against 88 tells whether the COMMON
    // and GEMS managers each took their own.
    NetTest::WriteSection(assets, "adpassconfig", R"({"isSystemEnabled":true,"freeRewardResetTime":77})");
    NetTest::WriteSection(assets, "gempassconfig", R"({"isSystemEnabled":false,"freeRewardResetTime":88})");
    NetTest::WriteSection(assets, "verivipassrcconfig", R"({"eventName":"Served Pass","isActive":true,"adWatchPoint":17})");
    NetTest::WriteSection(assets, "cricketfrenzyrcconfig", R"({"eventName":"Served Frenzy","unlockAtLevel":12})");
    NetTest::WriteSection(assets, "jackpoteventrcconfig", R"({"eventName":"Served Jackpot","unlockAtLevel":13})");
    // The adjacent raw literals join into one JSON object; the second brings the rewards list and
    // the closing brace.
    NetTest::WriteSection(assets, "epicrusheventconfig",
                          R"({"eventConfig":{"eventName":"Served Rush","unlockAtLevel":14},)"
                          R"("rewards":[{"requiredPoints":70,"rewardData":{"typeOfReward":1,"amountOfReward":3}}]})");
    // Locals are destroyed in reverse order: the phone goes first, then this server, and last the
    // directory object whose path holds the server's data folder.
    VeriviTest::ServerProcess served(dir.Path() / "data", assets);
    ASSERT_TRUE(served.Started());

    StartupPhone phone({}, served.BaseUrl());
    phone.Launch();
    // The manager may not exist in early frames, so the instance is tested before its flag is
    // read.
    ASSERT_TRUE(phone.Wait([] {
        return FirebaseRemoteConfigManager::Instance && FirebaseRemoteConfigManager::Instance->isRemoteDataLoaded;
    }));

    AimAssistManager* assist = AimAssistManager::Instance.get();
    ASSERT_NE(assist, nullptr) << "the scenes made no aim assist";
    EXPECT_FALSE(assist->isShowTutorial);
    EXPECT_TRUE(assist->isSoftTutorial);
    EXPECT_EQ(assist->showAfterNoOfGames, 7);

    ASSERT_TRUE(NetworkManager::Instance);
    PunNetwork* rooms = NetworkManager::Instance->punNetwork.get();
    ASSERT_NE(rooms, nullptr);
    EXPECT_EQ(rooms->waitForRealPlayer->min, 11);
    EXPECT_EQ(rooms->extraEstimatedTime->max, 2);
    // The very range objects the section read.
    auto* matchMaking = NetTest::SectionOf<MatchMakingConfig>(*FirebaseRemoteConfigManager::Instance);
    ASSERT_NE(matchMaking, nullptr);
    // Addresses are compared, not values: a copy with the same 11 and 14 would pass the check on
    // min but fail here.
    EXPECT_EQ(rooms->waitForRealPlayer.get(), matchMaking->matchMakingData.waitForRealPlayer.get());

    EXPECT_EQ(Kovra::WelcomeOfferManager::noOfGamesToShowWelcome, 9);
    EXPECT_EQ(DataManager::Instance->noOfGamesToShowNoAds, 4);
    EXPECT_FLOAT_EQ(UserHandler::Instance->connectionCheckInterval, 4.5f);
    EXPECT_EQ(AdPassInstanceHandler::GetAdPassManager(AdPassType::COMMON).adPassRewardData.freeRewardResetTime, 77);
    EXPECT_EQ(AdPassInstanceHandler::GetAdPassManager(AdPassType::GEMS).adPassRewardData.freeRewardResetTime, 88);
    EXPECT_FALSE(AdPassInstanceHandler::GetAdPassManager(AdPassType::GEMS).adPassRewardData.isSystemEnabled);
    EXPECT_EQ(VeriviPassManager::eventConfig.eventName, "Served Pass");
    EXPECT_EQ(VeriviPassManager::eventConfig.adWatchPoint, 17);
    EXPECT_EQ(CricketFrenzyManager::eventConfig.eventName, "Served Frenzy");
    EXPECT_EQ(CricketFrenzyManager::eventConfig.unlockAtLevel, 12);
    EXPECT_EQ(JackpotMonthManager::eventConfig.unlockAtLevel, 13);
    EXPECT_EQ(EpicRushEventManager::eventConfig.eventName, "Served Rush");
    // Exactly one entry means the served list stands alone, not appended to other rewards;
    // stopping here on a mismatch also keeps index 0 from being read in an empty list.
    ASSERT_EQ(EpicRushEventManager::epicRushEventRewards.size(), 1u);
    EXPECT_EQ(EpicRushEventManager::epicRushEventRewards[0].requiredPoints, 70);

    // The match scene plays with the same aim assist, its served switches kept.
    Engine::SceneManager::LoadSceneAsync("Gameplay_2D");
    // The load is asynchronous, so frames have to run before the scene's effect can be checked.
    phone.app->Step(3);
    EXPECT_EQ(AimAssistManager::Instance.get(), assist);
    EXPECT_TRUE(assist->isSoftTutorial);
}

}  // namespace
