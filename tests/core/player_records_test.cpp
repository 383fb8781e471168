/*
 * Checks the player's records from their JSON text to their survival on disk. The first tests
 * compare serialised text with golden strings, since field order and defaults are part of the
 * stored form. The Records fixture then builds a DataManager in a fresh core state and collects
 * the tasks, analytics and events it raises while experience, adverts, rooms and stored options
 * are exercised. The ticker tests step the app through time, and the last test kills a child
 * process after a save and reads the store from the parent.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <optional>
#include <regex>
#include <string>
#include <vector>

#include "core/DataManager.h"
#include "core/IGameManager.h"
#include "core/MenuViews.h"
#include "core/PlayerProfile.h"
#include "core/RoomManager.h"
#include "core/Utility.h"
#include "engine/json/JsonUtility.h"
#include "engine/log/Debug.h"
#include "engine/prefs/PlayerPrefs.h"
#include "inventory/WinChestManager.h"
#include "services/AdMostManager.h"
#include "tests/core/support/CoreWorld.h"
#include "tests/core/support/ManualDeviceClock.h"
#include "tests/support/TestApp.h"
#include "tutorial/OnboardingView.h"

namespace {

using namespace Kovra::Verivi;
using Engine::JsonUtility;
using Engine::PlayerPrefs;
using Kovra::Verivi::DailyTaskSystem::TaskEventHandler;
using Kovra::Verivi::DailyTaskSystem::TaskType;

// A home root that is shown while it lives, bound as the menus' root binds itself.
class ShownHomeRoot : public Engine::Component, public IHomeRoot {
public:
    // Follows the component's state, so switching its object off also hides the home root.
    bool IsShown() const override { return isActiveAndEnabled(); }

protected:
    // The binding lasts from waking to destruction, so code that looks up the home root finds this
    // one only in between.
    void Awake() override { binding_.emplace(IHomeRoot::Instance, *this); }
    void OnDestroy() override { binding_.reset(); }

private:
    // Optional, because the scope can only be made in Awake and must be ended in OnDestroy.
    std::optional<Engine::Binding<IHomeRoot>::Scope> binding_;
};

// Most fields get a value unlike their default, so one that is lost or swapped in the text shows
// up. A change here needs the same change in the golden text below.
RevaroPlayerData SampleProgress() {
    RevaroPlayerData r;
    r.deviceId = "phone-7";
    r.coins = 1200;
    r.gems = 35;
    r.aimAssists = 2;
    r.aimAssistsUsed = 4;
    r.jackpotTickets = 3;
    r.previousXpLevel = 5;
    r.xpLevel = 6;
    r.currentxp = 40;
    r.totalxp = 950;
    r.totalGames = 31;
    r.noAdsPurchased = true;
    r.welcomePurchased = false;
    r.totalWin = 17;
    r.currentWinStreak = 2;
    r.bestWinStreak = 6;
    r.inventoryData = R"({"strikerInventoryInfos":[]})";
    r.adEquipmentRewardStats = "1&0&2";
    r.skillShotPlayerData.numberOfGoldenStrikes = 1;
    r.skillShotPlayerData.targetInfo = "1$0$1";
    return r;
}

// The inventory is JSON kept inside a string field, so its quotes are escaped once more here. The
// fields stand in the order the serialiser writes them.
const char* kSampleProgressJson =
    R"({"deviceId":"phone-7","coins":1200,"gems":35,"aimAssists":2,"aimAssistsUsed":4,"jackpotTickets":3,)"
    R"("previousXpLevel":5,"xpLevel":6,"currentxp":40,"totalxp":950,"totalGames":31,"noAdsPurchased":true,)"
    R"("welcomePurchased":false,"totalWin":17,"currentWinStreak":2,"bestWinStreak":6,)"
    R"("inventoryData":"{\"strikerInventoryInfos\":[]}","adEquipmentRewardStats":"1&0&2",)"
    R"("skillShotPlayerData":{"skillShotPlayTime":"","freeStrikeIndex":0,"goldenStrikeIndex":0,)"
    R"("numberOfFreeStrikes":0,"numberOfGoldenStrikes":1,"targetInfo":"1$0$1"}})";

// Both directions are checked, since writing and reading could otherwise agree on the text yet
// lose a field.
TEST(PlayerRecordsJson, ProgressRecordInEngineFormFieldOrderAndRoundTrip) {
    const RevaroPlayerData record = SampleProgress();
    EXPECT_EQ(JsonUtility::ToJson(record), kSampleProgressJson);
    const auto back = JsonUtility::FromJson<RevaroPlayerData>(kSampleProgressJson);
    ASSERT_TRUE(back.has_value());
    EXPECT_EQ(*back, record);
}

// Aim assists start at -1 and the level at 1, while the other numbers start at 0. Nested skill
// shot data is written out even when nothing has been set.
TEST(PlayerRecordsJson, NewProgressRecordHasNoAimAssistsAndLevelOne) {
    EXPECT_EQ(JsonUtility::ToJson(RevaroPlayerData{}),
              R"({"deviceId":"","coins":0,"gems":0,"aimAssists":-1,"aimAssistsUsed":0,"jackpotTickets":0,)"
              R"("previousXpLevel":0,"xpLevel":1,"currentxp":0,"totalxp":0,"totalGames":0,"noAdsPurchased":false,)"
              R"("welcomePurchased":false,"totalWin":0,"currentWinStreak":0,"bestWinStreak":0,"inventoryData":"",)"
              R"("adEquipmentRewardStats":"","skillShotPlayerData":{"skillShotPlayTime":"","freeStrikeIndex":0,)"
              R"("goldenStrikeIndex":0,"numberOfFreeStrikes":0,"numberOfGoldenStrikes":0,"targetInfo":""}})");
}

TEST(PlayerRecordsJson, ProfileInEngineFormWithEnumerationsAsNumbers) {
    PlayerData p;
    // The golden text holds this as 2, and the avatar and frame as 26 and 18, so renumbering an
    // enumeration would change the meaning of stored profiles.
    p.loginType = LoginType::FB;
    p._id = "a1";
    p.playerName = "Mira";
    p.flagIndex = 12;
    p.userId = "U9";
    p.avatarId = AvatarId::Avatar26;
    p.frameId = FrameId::Frame18;
    p.facebookId = "10042";
    p.strikerIndex = 3;
    p.puckIndex = 1;
    const char* golden =
        R"({"loginType":2,"_id":"a1","playerName":"Mira","flagIndex":12,"userId":"U9","avatarId":26,"frameId":18,)"
        R"("facebookId":"10042","strikerIndex":3,"puckIndex":1})";
    EXPECT_EQ(JsonUtility::ToJson(p), golden);
    EXPECT_EQ(JsonUtility::FromJson<PlayerData>(golden), p);
}

TEST(PlayerRecordsJson, TutorialFlagsInEngineForm) {
    // Two of the six flags are set; the others must still be written, as 0.
    TutorialStateData t;
    t.multiplierTutorialState = 1;
    t.cricketBowlingTutorialPlayed = 1;
    const char* golden =
        R"({"tutorialState":0,"multiplierTutorialState":1,"chestTutorial":0,"isFirstWinChestClaimed":0,)"
        R"("cricketBattingTutorialPlayed":0,"cricketBowlingTutorialPlayed":1})";
    EXPECT_EQ(JsonUtility::ToJson(t), golden);
    EXPECT_EQ(JsonUtility::FromJson<TutorialStateData>(golden), t);
}

TEST(PlayerRecordsJson, MatchProfileInGeneralFormNeverCarriesTheDeviceId) {
    PlayerProfile p;
    p.playerName = "Mira";
    p.flagIndex = 4;
    p.strikerIndex = 2;
    p.strikerLevel = 7;
    p.userId = "U9";
    p.avatarId = AvatarId::Avatar3;
    p.fakeAvatarId = 11;
    p.frameId = FrameId::Frame2;
    p.puckIndex = 1;
    p.playerRank = 40;
    p.botIndex = -1;
    p.facebookId = "10042";
    p.revaroPlayerData = SampleProgress();
    const std::string text = Utility::SerializeObject(p);
    // The device id field stays in the text with an empty value; it is blanked, not left out.
    const std::string progressWithoutDevice = std::regex_replace(kSampleProgressJson, std::regex("phone-7"), "");
    EXPECT_EQ(text, R"({"playerName":"Mira","flagIndex":4,"strikerIndex":2,"strikerLevel":7,"userId":"U9","avatarId":3,)"
                    R"("fakeAvatarId":11,"frameId":2,"puckIndex":1,"playerRank":40,"botIndex":-1,"facebookId":"10042",)"
                    R"("revaroPlayerData":)" + progressWithoutDevice + "}");

    // A device id sent by another phone is dropped on arrival.
    const std::string received = std::regex_replace(text, std::regex(R"("deviceId":"")"), R"("deviceId":"their-phone")");
    const auto back = Utility::DeserializeObject<PlayerProfile>(received);
    ASSERT_TRUE(back.has_value());
    RevaroPlayerData expected = SampleProgress();
    // The reader must clear the id that was put into the received text, while the rest of the
    // progress arrives unchanged.
    expected.deviceId.clear();
    EXPECT_EQ(back->revaroPlayerData, expected);
    EXPECT_EQ(back->playerRank, 40);
    EXPECT_EQ(back->facebookId, "10042");
    // Writing the received profile again gives the text as first sent, so nothing of the other
    // phone's id is passed on.
    EXPECT_EQ(Utility::SerializeObject(*back), text);
}

// The scene flow's manager as the records see it, with the variant chosen by the test.
class FixedGame : public IGameManager {
public:
    // Empty stands for no variant chosen, which the room test needs as a case of its own.
    std::optional<VeriviGame> game;
    std::optional<VeriviGame> CurrentVeriviGame() const override { return game; }
    bool IsFakeOnlineGame() const override { return false; }
    bool IsPureOnlineGame() const override { return false; }
    bool IsLocalGame() const override { return true; }
    std::optional<RoomModel> CurrentSelectedRoom() const override { return std::nullopt; }
    void LoadUIScene() override {}
    void LoadUIScene(std::function<void()>) override {}
    void StartOfflineGame() override {}
    void StartOfflineAIGame() override {}
    void StartOfflineFreeStyleGame(int) override {}
    void StartOfflineAIFreeStyleGame(int) override {}
    void LoadOfflineGameplay() override {}
    void SetOnlineGameType(VeriviGame) override {}
    Engine::Component& RoutineHost() override { return *host; }

    // Must be set before RoutineHost is called, since that function dereferences it.
    Engine::Component* host = nullptr;
};

class Records : public ::testing::Test {
protected:
    void SetUp() override {
        // Static events and stored values are shared by the tests in this process, so the core
        // state is reset on both sides of a test.
        Testing::ResetCoreState();
        data = Testing::MakeRecords();
        // A row is looked up by level: at level 1 the row L1 gives the experience needed to reach
        // level 2.
        data->xpData.experienceDetails = {{"L0", 100}, {"L1", 100}, {"L2", 200}, {"L3", 300}};
        // The handlers capture the fixture, so they must not be called after it is gone; TearDown
        // resets the core state while it still exists.
        TaskEventHandler::onProgress.Add([this](TaskType type, int amount) {
            // Recorded as type and amount, so "33:1" is one step of the task type whose number is
            // 33.
            tasks.push_back(std::to_string(static_cast<int>(type)) + ":" + std::to_string(amount));
        });
        Kovra::Plugins::Analytics::AnalyticsManager::onReport.Add(
            [this](const Kovra::Plugins::Analytics::AnalyticsEvent& e) { analytics.push_back(e.name); });
        EventManager::onUpdatePlayerData.Add([this] { ++playerDataEvents; });
    }
    void TearDown() override { Testing::ResetCoreState(); }

    std::vector<std::string> tasks;
    std::vector<std::string> analytics;
    int playerDataEvents = 0;
    Testing::TestApp app;
    DataManager* data = nullptr;
};

// Starting from 50, adding 400 gives 450. Level 1 costs 100 and leaves 350, level 2 costs 200 and
// leaves 150, and level 3 would cost 300, so the climb ends there with 150 kept.
TEST_F(Records, AddXpClimbsTwoLevelsWithTheirReports) {
    auto& r = data->revaroPlayerData;
    r.xpLevel = 1;
    r.currentxp = 50;
    r.totalxp = 1000;
    r.AddXp(400);
    EXPECT_EQ(r.xpLevel, 3);
    EXPECT_EQ(r.currentxp, 150);
    EXPECT_EQ(r.totalxp, 1400);
    // Two analytics events for each level gained, one with the level in its name and one without.
    EXPECT_EQ(analytics, (std::vector<std::string>{"XPLevelUp:2", "XPLevelUp", "XPLevelUp:3", "XPLevelUp"}));
    EXPECT_EQ(tasks, (std::vector<std::string>{"33:1", "33:1"}));
    // Listeners hear of the change once per AddXp call, however many levels it climbs.
    EXPECT_EQ(playerDataEvents, 1);
}

// Level 3 uses the last row, 300, and so do levels 4 and 5: 950 less three times 300 leaves 50 at
// level 6.
TEST_F(Records, PastTheTableTheLastRowHoldsForEveryLevel) {
    auto& r = data->revaroPlayerData;
    r.xpLevel = 3;
    r.AddXp(950);
    EXPECT_EQ(r.xpLevel, 6);
    EXPECT_EQ(r.currentxp, 50);
}

// A row that costs nothing would let the climb go on for ever, so a missing or zero cost ends it.
// Experience is still added: 500, then 510, with the level left at 1.
TEST_F(Records, AnEmptyOrNonPositiveTableNeverLoops) {
    auto& r = data->revaroPlayerData;
    data->xpData.experienceDetails.clear();
    r.AddXp(500);
    EXPECT_EQ(r.xpLevel, 1);
    EXPECT_EQ(r.currentxp, 500);
    data->xpData.experienceDetails = {{"L0", 100}, {"L1", 0}};
    r.AddXp(10);
    EXPECT_EQ(r.xpLevel, 1);
    EXPECT_EQ(r.currentxp, 510);
    // One event per call, even when no level is gained.
    EXPECT_EQ(playerDataEvents, 2);
}

// previousXpLevel trails the real level and moves up by one per screen: from 2 to 3, 4 and 5. The
// fourth call finds both at 5 and shows nothing.
TEST_F(Records, LevelUpScreensComeOneAtATime) {
    auto* view = Testing::MakeComponent<LevelUpView>("LevelUpView");
    auto& r = data->revaroPlayerData;
    r.previousXpLevel = 2;
    r.xpLevel = 5;
    EXPECT_TRUE(data->CheckForXPLevelUp());
    EXPECT_EQ(view->level, 3);
    EXPECT_EQ(view->gems, 10);
    // The step is already in the saved text, so a level that has been shown does not come up again
    // after a restart.
    EXPECT_EQ(JsonUtility::FromJson<RevaroPlayerData>(data->RevaroPlayerDataText())->previousXpLevel, 3);
    EXPECT_TRUE(data->CheckForXPLevelUp());
    EXPECT_TRUE(data->CheckForXPLevelUp());
    EXPECT_EQ(view->level, 5);
    EXPECT_FALSE(data->CheckForXPLevelUp());
    EXPECT_EQ(r.previousXpLevel, 5);
}

TEST_F(Records, NoLevelUpScreenOverTheOnboardingOrAClaimableFirstWinChest) {
    auto& r = data->revaroPlayerData;
    r.previousXpLevel = 1;
    r.xpLevel = 2;
    auto* onboarding = Testing::MakeComponent<OnboardingView>("Onboarding");
    EXPECT_FALSE(data->CheckForXPLevelUp());
    // Out of the way first, so that the next refusal can only come from the chest.
    onboarding->gameObject()->SetActive(false);

    auto* chest = Testing::MakeComponent<ChestSystem::WinChestManager>("WinChest");
    chest->winChestGoal = 3;
    // Progress equal to the goal makes the chest claimable, and the home root below is shown as
    // well.
    chest->winChestProgress = 3;
    Testing::MakeComponent<ShownHomeRoot>("Home");
    EXPECT_FALSE(data->CheckForXPLevelUp());
    // Marking the first chest as claimed lifts the block although its progress still equals the
    // goal.
    data->tutorialStateData.isFirstWinChestClaimed = 1;
    EXPECT_TRUE(data->CheckForXPLevelUp());
    EXPECT_EQ(r.previousXpLevel, 2);
}

struct NoAdsCase {
    int every;
    int games;
    bool popup;
};
// Gives a failing case a readable form; the test library finds it because it shares the type's
// namespace.
void PrintTo(const NoAdsCase& c, std::ostream* os) { *os << "every " << c.every << " at " << c.games; }
// Takes the parameter interface alone, because Records already brings in the test base class and
// TestWithParam would add a second one.
class NoAdsPopup : public Records, public ::testing::WithParamInterface<NoAdsCase> {};

TEST_P(NoAdsPopup, OnWholeMultiplesOfTheCount) {
    data->noOfGamesToShowNoAds = GetParam().every;
    data->revaroPlayerData.totalGames = GetParam().games;
    EXPECT_EQ(data->CanShowNoAdsPopup(), GetParam().popup);
}

// Zero games count as a multiple of five. A count of zero must be refused before the remainder is
// taken, as dividing by it is undefined. For -3 and 6 the remainder would be 0, so the sign has to
// be checked as well.
INSTANTIATE_TEST_SUITE_P(Table, NoAdsPopup,
                         ::testing::Values(NoAdsCase{5, 0, true}, NoAdsCase{5, 5, true}, NoAdsCase{5, 10, true},
                                           NoAdsCase{5, 6, false}, NoAdsCase{0, 0, false}, NoAdsCase{0, 7, false},
                                           NoAdsCase{-3, 6, false}));

// The conditions are broken one at a time while the others hold, so a refusal points at the one
// just changed.
TEST_F(Records, NoAdsOfferNeedsGamesAnInterstitialAndNoPurchase) {
    data->noOfGamesToShowNoAds = 5;
    data->revaroPlayerData.totalGames = 5;
    EXPECT_FALSE(data->CanShowNoAds());  // no advert layer
    auto* ads = Testing::MakeComponent<Kovra::AdMostManager>("Ads");
    EXPECT_TRUE(data->CanShowNoAds());
    ads->canShowInterstitial = false;
    EXPECT_FALSE(data->CanShowNoAds());
    ads->canShowInterstitial = true;
    // One game short of the count of 5.
    data->revaroPlayerData.totalGames = 4;
    EXPECT_FALSE(data->CanShowNoAds());
    data->revaroPlayerData.totalGames = 9;
    data->revaroPlayerData.noAdsPurchased = true;
    EXPECT_FALSE(data->CanShowNoAds());
}

TEST_F(Records, FirstStartWithAnEmptyStore) {
    data->LoadData();
    EXPECT_EQ(data->revaroPlayerData.xpLevel, 1);
    EXPECT_EQ(data->revaroPlayerData.aimAssists, -1);
    // The starting inventory is stored as JSON text, so it must equal the default inventory once
    // serialised.
    EXPECT_EQ(data->revaroPlayerData.inventoryData, JsonUtility::ToJson(data->defaultInventoryData));
    EXPECT_TRUE(std::regex_match(data->playerData.playerName, std::regex("Guest[0-9]{4}")));
    // Skips the five letters of Guest and reads the four digits behind them.
    const int number = std::stoi(data->playerData.playerName.substr(5));
    EXPECT_GE(number, 1111);
    EXPECT_LE(number, 9998);
    // The named profile is saved at once; the progress record is not.
    EXPECT_EQ(JsonUtility::FromJson<PlayerData>(PlayerPrefs::GetString("PlayerProfileData"))->playerName,
              data->playerData.playerName);
    // Loading alone does not write the progress; its key appears only after a save.
    EXPECT_FALSE(PlayerPrefs::HasKey("RevaroPlayerData"));
    EXPECT_EQ(data->tutorialStateData, TutorialStateData{});
    EXPECT_TRUE(data->CanShowOpponentChat());
    EXPECT_TRUE(data->TapToPlaceStriker());
    EXPECT_FALSE(data->IsAimAssistOn());
    // The value -1 stands for no stored player id.
    EXPECT_EQ(data->LocalPlayerId(), -1);
    EXPECT_TRUE(data->IsFirstTime());
    // Even with nothing stored the chest record comes back as complete JSON, with empty lists and
    // zero counters.
    EXPECT_EQ(data->ChestSystemData(),
              R"({"collectedRoomIdsToClaimChests":[],"storedChests":[],"rewardChestTypesCycleIndex":0,"chestId":0,)"
              R"("noOfWinChestClaimed":0,"winChestProgress":0})");
}

TEST_F(Records, SocialNameAndAccountIdFillTheProfile) {
    class Account : public IPlayerAccount {
    public:
        std::string PlayFabId() const override { return "PF42"; }
        bool IsSocialLoggedIn() const override { return true; }
        std::string SocialUserName() const override { return "Mira K"; }
    } account;
    {
        // Bound only while loading: the name and id are copied into the profile then, and they
        // still hold after the binding has ended.
        Engine::Binding<IPlayerAccount>::Scope bound(IPlayerAccount::Instance, account);
        data->LoadData();
    }
    EXPECT_EQ(data->playerData.playerName, "Mira K");
    EXPECT_EQ(data->playerData.userId, "PF42");
}

TEST_F(Records, OlderFlagKeysRaiseTheLoadedFlags) {
    // A flag record with nothing set is stored first, so a raised flag can only come from the
    // older separate keys.
    PlayerPrefs::SetString("TutorialStateData", JsonUtility::ToJson(TutorialStateData{}));
    PlayerPrefs::SetInt("ChestTutorial", 1);
    // An older key that exists but holds 0 must not raise its flag.
    PlayerPrefs::SetInt("CricketBowlingTutorialPlayed", 0);
    data->LoadData();
    EXPECT_EQ(data->tutorialStateData.chestTutorial, 1);
    EXPECT_EQ(data->tutorialStateData.cricketBowlingTutorialPlayed, 0);
}

struct Malformed {
    const char* key;
    const char* text;
};
void PrintTo(const Malformed& c, std::ostream* os) { *os << c.key << " = " << c.text; }
class MalformedStore : public Records, public ::testing::WithParamInterface<Malformed> {};

// Unreadable text must not be lost: it is copied under the same key with ".unreadable" added, and
// the record then starts from its default.
TEST_P(MalformedStore, KeepsTheBadTextAsideAndUsesTheDefault) {
    // A marker value that the broken texts do not contain, so 250 proves that the configured
    // default was used.
    data->defaultRevaroPlayerData.coins = 250;
    PlayerPrefs::SetString(GetParam().key, GetParam().text);
    Engine::LogCapture log;
    data->LoadData();
    EXPECT_TRUE(log.Contains("cannot be read"));
    EXPECT_EQ(PlayerPrefs::GetString(std::string(GetParam().key) + ".unreadable"), GetParam().text);
    if (std::string(GetParam().key) == "RevaroPlayerData") {
        EXPECT_EQ(data->revaroPlayerData.coins, 250);
        EXPECT_EQ(data->revaroPlayerData.xpLevel, 1);
    } else if (std::string(GetParam().key) == "PlayerProfileData") {
        EXPECT_EQ(data->playerData.strikerIndex, 0);
        // The default profile has no name, so a guest name is given as on a first start.
        EXPECT_TRUE(data->playerData.playerName.starts_with("Guest"));
    } else {
        EXPECT_EQ(data->tutorialStateData, TutorialStateData{});
    }
}

// The bad texts cover a record cut short, a word where a number belongs, an array in place of an
// object, and text that is not JSON.
INSTANTIATE_TEST_SUITE_P(Table, MalformedStore,
                         ::testing::Values(Malformed{"RevaroPlayerData", R"({"coins":12,"gems":)"},
                                           Malformed{"RevaroPlayerData", R"({"coins":"many"})"},
                                           Malformed{"RevaroPlayerData", "[1,2]"},
                                           Malformed{"PlayerProfileData", R"({"playerName":"A","strikerIndex":3)"},
                                           Malformed{"TutorialStateData", "not json"}),
                         [](const ::testing::TestParamInfo<Malformed>& p) {
                             // The index is needed because test names must be unique and one key
                             // appears three times.
                             return std::string(p.param.key) + std::to_string(p.index);
                         });

TEST_F(Records, SelectedRoomComesFromCacheThenStoreThenTable) {
    auto* rooms = Testing::MakeComponent<RoomManager>("Rooms");
    rooms->roomData = std::make_shared<RoomData>();
    RoomModel first;
    first.roomName = "First";
    RoomModel second;
    second.roomId = 1;
    second.roomName = "Second";
    second.pucks = 7;
    second.freeStylePucks = 4;
    second.unlockLevel = 3;
    rooms->roomData->rooms = {first, second};

    // With nothing cached or stored, the first room of the table is used.
    EXPECT_EQ(data->currentSelectedRoom()->roomName, "First");
    EXPECT_FALSE(data->_roomModel.has_value());  // room 0 is not cached
    rooms->roomData->rooms[0].roomName = "Renamed";
    // Room 0 was read from the table again, so an edit to the table shows at once.
    EXPECT_EQ(data->currentSelectedRoom()->roomName, "Renamed");

    // Choosing a room both caches it and writes it to the store.
    data->currentSelectedRoom(second);
    EXPECT_EQ(PlayerPrefs::GetString("CurrentSelectedRoom"), Utility::SerializeObject(second));
    // Dropping the cache makes the next read go to the store, as after a restart.
    data->_roomModel.reset();
    rooms->roomData->rooms[1].roomName = "Changed since";
    EXPECT_EQ(data->currentSelectedRoom()->roomName, "Second");  // the stored copy as it was saved

    FixedGame game;
    Engine::Binding<IGameManager>::Scope bound(IGameManager::Instance, game);
    // The room is a copy, but GetPucks asks the bound game manager on each call, so one object
    // gives three answers: 9 with no variant chosen, 4 from its free-style count and 7 from its
    // own count.
    const RoomModel room = *data->currentSelectedRoom();
    EXPECT_EQ(room.GetPucks(), 9);
    game.game = VeriviGame::FREE_STYLE;
    EXPECT_EQ(room.GetPucks(), 4);
    game.game = VeriviGame::CRICKET;
    EXPECT_EQ(room.GetPucks(), 7);
    // The room unlocks at level 3: level 2 is still locked, and reaching the exact level is
    // enough.
    data->revaroPlayerData.xpLevel = 2;
    EXPECT_TRUE(room.IsLocked());
    data->revaroPlayerData.xpLevel = 3;
    EXPECT_FALSE(room.IsLocked());
}

TEST_F(Records, CricketTutorialsPendOnlyInCricket) {
    FixedGame game;
    Engine::Binding<IGameManager>::Scope bound(IGameManager::Instance, game);
    // Batting is still to be played, so the first refusal below is due to the variant alone.
    data->tutorialStateData.cricketBattingTutorialPlayed = 0;
    game.game = VeriviGame::CRICKET_STYLE;
    EXPECT_FALSE(data->AreCricketTutorialsPending());
    game.game = VeriviGame::CRICKET;
    EXPECT_TRUE(data->AreCricketTutorialsPending());
    data->tutorialStateData.cricketBattingTutorialPlayed = 1;
    data->tutorialStateData.cricketBowlingTutorialPlayed = 1;
    // Nothing is pending once both parts have been played, even in cricket.
    EXPECT_FALSE(data->AreCricketTutorialsPending());
}

TEST_F(Records, StoredValuesAndTheirDefaults) {
    data->RoomName("room-17");
    data->UserId("u-3");
    data->LocalPlayerId(1001);
    Engine::PlayerPrefs::SetString(DataManager::ROOM_REJOIN_SECRET, "s3cr3t");
    // Forgets the room, the user, the player id and the rejoin secret together. Reads then give
    // empty strings and -1.
    data->ClearMultiplayerGameSavedData();
    EXPECT_FALSE(Engine::PlayerPrefs::HasKey(DataManager::ROOM_REJOIN_SECRET));
    EXPECT_EQ(data->RoomName(), "");
    EXPECT_EQ(data->UserId(), "");
    EXPECT_EQ(data->LocalPlayerId(), -1);

    data->aimAssistBaseCost = 15;
    // Nothing has been stored yet, so the base cost stands in for the last one.
    EXPECT_EQ(data->LastAimAssistCost(), 15);
    data->LastAimAssistCost(30);
    EXPECT_EQ(data->LastAimAssistCost(), 30);
    // A stored 2 counts as off, so a non-zero state alone does not mean on; switching it on stores
    // 1.
    PlayerPrefs::SetInt("AimAssistState", 2);
    EXPECT_FALSE(data->IsAimAssistOn());
    data->IsAimAssistOn(true);
    EXPECT_EQ(PlayerPrefs::GetInt("AimAssistState"), 1);
    PlayerPrefs::SetInt("Chat", 0);
    EXPECT_FALSE(data->CanShowOpponentChat());
    PlayerPrefs::SetInt("TutorialState", 1);
    EXPECT_TRUE(DataManager::IsTutorialDone("TutorialState"));
    // A key that was never stored reads as not done.
    EXPECT_FALSE(DataManager::IsTutorialDone("ChestTutorial"));
}

TEST_F(Records, TickerCountsRealSecondsAndRestartsFromOne) {
    std::vector<int> seen;
    EventManager::onTimeTick.Add([&](int t) { seen.push_back(t); });
    // Game time stands still here, so ticks that still arrive must be counted in real time.
    app.time().setTimeScale(0.0f);
    data->StartServerTimeCoroutine();
    // The extra 0.05 seconds carries the run past the third tick without reaching a fourth.
    app.StepSeconds(3.05);
    EXPECT_EQ(seen, (std::vector<int>{1, 2, 3}));
    seen.clear();
    // Starting again must replace the running ticker. If the old one went on, its 4 and 5 would be
    // mixed in with the new 1 and 2.
    data->StartServerTimeCoroutine();
    app.StepSeconds(2.05);
    EXPECT_EQ(seen, (std::vector<int>{1, 2}));
}

// One second in front, 40 in the background and one more in front make at least 42 ticks, though
// only about two seconds of frames were stepped.
TEST_F(Records, TimeInTheBackgroundCountsTowardsTheTicks) {
    Testing::ManualDeviceClock device;
    std::vector<int> seen;
    EventManager::onTimeTick.Add([&](int t) { seen.push_back(t); });
    data->StartServerTimeCoroutine();
    app.StepSeconds(1.05);
    app.app().SetApplicationPaused(true);
    // A frame under the pause, before the device clock moves, so that the jump falls inside the
    // background time.
    app.Step();
    device.Advance(40'000);
    app.app().SetApplicationPaused(false);
    app.Step();
    app.StepSeconds(1.0);
    ASSERT_FALSE(seen.empty());
    EXPECT_EQ(seen.front(), 1);
    EXPECT_GE(seen.back(), 42);
}

Engine::AppOptions OnDisk(const std::filesystem::path& dir) {
    // Starts from the headless options and adds a data directory, which is what makes the
    // preferences persistent.
    auto options = Testing::TestApp::Headless();
    options.dataDir = dir.string();
    return options;
}

// Killed once a save is acknowledged (the end of the frame after it), the next process reads the
// record back whole.
TEST(RecordsOnDisk, SavedRecordSurvivesAKill) {
    // The process id in the name keeps test processes that run at the same time out of each
    // other's directory.
    const auto dir = std::filesystem::temp_directory_path() / ("verivi-records-" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    // Made before the fork, so parent and child hold the same record to compare.
    const RevaroPlayerData expected = SampleProgress();
    // Forked while the parent has no app of its own in this test; each process builds its own
    // later.
    const pid_t child = ::fork();
    ASSERT_NE(child, -1);
    if (child == 0) {
        {
            Testing::TestApp app(OnDisk(dir));
            auto* data = Testing::MakeRecords();
            data->revaroPlayerData = expected;
            data->SavePlayerData();
            data->playerData.playerName = "Kept";
            data->SavePlayerProfileData();
            // SIGKILL cannot be caught, so no destructor or exit handler runs after these frames.
            // What the parent finds must have reached the disk by now.
            app.Step(2);
            ::kill(::getpid(), SIGKILL);
        }
        ::_exit(3);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    // Tells the intended kill from an ordinary exit: the child would end with code 3 if the signal
    // had not stopped it.
    ASSERT_TRUE(WIFSIGNALED(status));
    EXPECT_EQ(WTERMSIG(status), SIGKILL);

    {
        Testing::TestApp app(OnDisk(dir));
        // If the store were only in memory, the comparison below would say nothing about the disk.
        ASSERT_TRUE(PlayerPrefs::IsPersistent());
        auto* data = Testing::MakeRecords();
        data->LoadData();
        EXPECT_EQ(data->revaroPlayerData, expected);
        EXPECT_EQ(data->playerData.playerName, "Kept");
    }
    // Moves the preferences off the directory before it is deleted, so that later tests do not use
    // files that are gone.
    PlayerPrefs::OpenInMemory();
    std::filesystem::remove_all(dir);
}

}  // namespace
