#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "board/player/AimAssistManager.h"
#include "core/Constants.h"
#include "core/DataManager.h"
#include "core/RevaroPlayerData.h"
#include "core/account/DeviceIdentity.h"
#include "core/account/FacebookManager.h"
#include "core/account/GameEntryView.h"
#include "core/account/PlayFabManager.h"
#include "core/account/SocialLoginScreen.h"
#include "core/assets/CommonUIManager.h"
#include "engine/json/JsonUtility.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/time/Time.h"
#include "flow/ForceUpdateManager.h"
#include "flow/GameManager.h"
#include "flow/UIManager.h"
#include "flow/UserHandler.h"
#include "menus/popups/PopupManager.h"
#include "menus/popups/PopupSingleButton.h"
#include "menus/popups/TermsAndConditionPopup.h"
#include "online/PunNetwork.h"
#include "platform/accounts/AccountClient.h"
#include "rules/BaseGameMode.h"
#include "rules/OfflineAIGameMode.h"
#include "tests/flow/startup/support/StartupPhone.h"

namespace {

using namespace Kovra::Verivi;
using Engine::PlayerPrefs;
using StartupTest::StartupPhone;

bool HomeShown() {
    const UIManager* registry = UIManager::Instance.get();
    return registry != nullptr && registry->panelMainView && registry->panelMainView->activeInHierarchy();
}

bool EntryShown() { return GameEntryView::Instance && GameEntryView::Instance->IsShown(); }

TEST(StartupChain, FirstLaunchRunsTermsGateGuestLogInAndEveryInitialisationInOrderBehindTheBar) {
    StartupPhone phone;
    ASSERT_TRUE(phone.server.Started());
    // A join left over from before must not survive the chain.
    PunNetwork::isJoining = true;
    std::map<std::string, bool> seen;
    phone.onJournal = [&](const std::string& what) {
        const DataManager* data = DataManager::Instance.get();
        if (what == "UnClaimedRewardManager.LoadData") {
            // The records are loaded first: an empty name has become a guest name.
            seen["records loaded"] = !data->playerData.playerName.empty();
        } else if (what == "ChestSlotsManager.Init") {
            seen["joining still set"] = PunNetwork::isJoining;
            seen["ticker before"] = data->RunningRoutineCount() > 0;
        } else if (what == "HotPlateManager.LoadData") {
            seen["joining cleared"] = !PunNetwork::isJoining && !PunNetwork::isCreateOrJoinGame;
            seen["ticker after"] = data->RunningRoutineCount() > 0;
        } else if (what == "SetData") {
            seen["logged in before SetData"] = PlayerPrefs::GetInt(Constants::LOGIN_KEY) == 1;
        }
    };
    phone.Launch();
    ASSERT_TRUE(TermsAndConditionPopup::Instance->IsShown());
    EXPECT_EQ(StartupPhone::Bar(), 10);
    EXPECT_FALSE(EntryShown());

    TermsAndConditionPopup::Instance->OnAcceptButtonClicked();
    EXPECT_EQ(PlayerPrefs::GetInt("TermsAndConditionAccepted"), 1);
    // The gate waits for remote configuration, which the services started with the scene.
    ASSERT_TRUE(phone.Wait([] { return EntryShown(); }));
    EXPECT_TRUE(ForceUpdateManager::Instance->remoteConfigDataReceived);
    // The bar marks the open gate while the player chooses how to log in.
    EXPECT_EQ(StartupPhone::Bar(), 15);
    GameEntryView::Instance->OnPlayAsGuestButtonClicked();
    ASSERT_TRUE(phone.Wait([] { return HomeShown(); }));

    // The pass logs "Initialize" before it starts the bar, so the bar's value then is whatever the
    // launch left; from there on each step is taken at the bar's value of that moment.
    ASSERT_FALSE(phone.journal.empty());
    EXPECT_EQ(phone.journal.front().what, "Initialize");
    phone.journal.erase(phone.journal.begin());
    const std::vector<StartupPhone::Step> expected = {
        {"New playfbID Created", 15},
        {"SetData", 15},
        {"UnClaimedRewardManager.LoadData", 15},
        {"CosmeticsManager.LoadData", 15},
        {"ChestSlotsManager.Init", 15},
        {"HotPlateManager.LoadData", 15},
        {"DailyTaskManager.Init", 15},
        {"IAPManager.Init", 15},
        {"AdMostManager.Init", 15},
        {"InventoryDataConverter.ConvertInventory", 20},
        {"AdPassManager(COMMON).OnRevaroDataFetched", 20},
        {"SkillShotManager.OnPlayerDataAquired", 20},
        {"VeriviPassManager.Init", 20},
        {"LocalNotificationHandler.Init", 20},
        {"JackpotMonthManager.Init", 20},
        {"CricketFrenzyManager.Init", 20},
        {"EpicRushEventManager.Init", 20},
        {"OnGetRoomDataResult IsRejoin(): False", 50},
        {"RobotTutorialView.Intro", 100},
        {"OnboardingView.ShowGameModeTutorial", 100},
    };
    EXPECT_EQ(phone.journal, expected);
    EXPECT_TRUE(seen["records loaded"]);
    EXPECT_TRUE(seen["joining still set"]);
    EXPECT_FALSE(seen["ticker before"]);
    EXPECT_TRUE(seen["joining cleared"]);
    EXPECT_TRUE(seen["ticker after"]);
    EXPECT_TRUE(seen["logged in before SetData"]);
    EXPECT_FALSE(UserHandler::Instance->isSessionJustStarted);
    // A first install goes home with the robot guide and queues no popup that could show.
    ASSERT_TRUE(phone.Wait([] { return StartupPhone::Bar() == -1; }));
    EXPECT_FALSE(UIManager::Instance->RateUsView->GetComponent<BaseView>()->IsShown());
    EXPECT_FALSE(UIManager::Instance->noMoreAdsView->GetComponent<BaseView>()->IsShown());

    // The new guest account got the phone's defaults.
    const auto cloud = phone.GuestCloudCopy();
    ASSERT_TRUE(cloud.has_value());
    ASSERT_TRUE(cloud->contains("RevaroPlayerData"));
    EXPECT_EQ(cloud->at("RevaroPlayerData"), DataManager::Instance->RevaroPlayerDataText());
}

// The clock of the game and of the network run at the same pace here, as on a phone: a gate that
// opened only with the connection watch's first check (3 s of game time) would show here.
TEST(StartupChain, AFirstLaunchShowsHomeWithinASecondOfGameTimeAfterTheTermsWithTheMenuMusicPlaying) {
    StartupPhone phone([] { PlayerPrefs::SetInt(Constants::LOGIN_KEY, 1); });
    ASSERT_TRUE(phone.server.Started());
    phone.Launch();
    ASSERT_TRUE(TermsAndConditionPopup::Instance->IsShown());
    TermsAndConditionPopup::Instance->OnAcceptButtonClicked();
    const float accepted = Engine::Time::time();
    ASSERT_TRUE(phone.WaitInRealTime(HomeShown, 10.0));
    EXPECT_LT(Engine::Time::time() - accepted, 1.0f);
    EXPECT_TRUE(FirebaseRemoteConfigManager::Instance->isRemoteDataLoaded);
    EXPECT_TRUE(phone.Sounding("M_MAIN_MENU", Engine::AudioBusId::Music));
}

TEST(StartupChain, ReinstallTakesTheCloudCopyIntoTheRecordsBeforeTheChainGoesOn) {
    StartupPhone phone;
    ASSERT_TRUE(phone.server.Started());
    RevaroPlayerData cloudRecord;
    cloudRecord.coins = 777;
    cloudRecord.totalGames = 4;
    Platform::AccountClient before(phone.server.BaseUrl());
    std::optional<bool> written;
    before.LoginWithCustomID(DeviceIdentity::DeviceUniqueIdentifier(), true, [&](const auto& login) {
        ASSERT_TRUE(login.ok);
        before.UpdateUserData({{"RevaroPlayerData", Engine::JsonUtility::ToJson(cloudRecord)}},
                              [&](const Platform::AccountResult& r) { written = r.ok; });
    });
    ASSERT_TRUE(phone.Wait([&] { return written.has_value(); }));
    ASSERT_TRUE(*written);

    std::optional<int> coinsAtSetData;
    phone.onJournal = [&](const std::string& what) {
        if (what == "UnClaimedRewardManager.LoadData") coinsAtSetData = DataManager::Instance->revaroPlayerData.coins;
    };
    phone.Launch();
    TermsAndConditionPopup::Instance->OnAcceptButtonClicked();
    ASSERT_TRUE(phone.Wait([] { return EntryShown(); }));
    GameEntryView::Instance->OnPlayAsGuestButtonClicked();
    ASSERT_TRUE(phone.Wait([] { return HomeShown(); }));
    EXPECT_EQ(coinsAtSetData, 777);
    EXPECT_EQ(PlayerPrefs::GetInt(Constants::LOGIN_KEY), 1);
    const auto names = phone.Journaled();
    EXPECT_NE(std::find(names.begin(), names.end(), "Loged In to playfbID"), names.end());
    // A player who has booked matches goes home without the robot guide.
    EXPECT_EQ(std::find(names.begin(), names.end(), "RobotTutorialView.Intro"), names.end());
}

struct StoredLogin {
    int type;
    const char* name;
};

class StartupStoredLogin : public ::testing::TestWithParam<StoredLogin> {};

TEST_P(StartupStoredLogin, LogsInAtOnceWithoutTheEntryScreen) {
    StartupPhone phone([] {
        PlayerPrefs::SetInt(Constants::LOGIN_KEY, GetParam().type);
        TermsAndConditionPopup::TermsAndConditionAccepted(1);
    });
    ASSERT_TRUE(phone.server.Started());
    bool entryEverShown = false;
    phone.app->BeforeEachFrame([&] { entryEverShown = entryEverShown || EntryShown(); });
    phone.Launch();
    // Accepted terms pass at once.
    EXPECT_FALSE(TermsAndConditionPopup::Instance->IsShown());
    if (GetParam().type == 2) {
        // The social network's own screen asks for the name; the game's entry screen never shows.
        SocialLoginScreen* screen = FacebookManager::Instance()->LoginScreen();
        ASSERT_TRUE(phone.Wait([&] { return screen->IsShown(); }));
        screen->nameField->setText(GetParam().name);
        screen->Submit();
    }
    ASSERT_TRUE(phone.Wait([] { return HomeShown(); }));
    EXPECT_FALSE(entryEverShown);
    EXPECT_EQ(PlayerPrefs::GetInt(Constants::LOGIN_KEY), GetParam().type);
    EXPECT_FALSE(PlayFabManager::Instance->playFabId.empty());
}

INSTANTIATE_TEST_SUITE_P(Types, StartupStoredLogin,
                         ::testing::Values(StoredLogin{1, "guest"}, StoredLogin{2, "social"}),
                         [](const ::testing::TestParamInfo<StoredLogin>& p) { return std::string(p.param.name); });

// The menus start again after a match (the scene "UI" loads anew): a later pass.
// Returns once the new scene's registry has begun its pass.
void ReturnToTheMenus(StartupPhone& phone) {
    phone.log.Clear();
    GameManager::Instance->LoadUIScene();
    ASSERT_TRUE(phone.Wait([&] { return phone.log.Contains("Scene Loaded UI") && phone.log.Contains("Initialize"); }));
}

std::size_t Count(const std::vector<std::string>& names, const std::string& name) {
    return static_cast<std::size_t>(std::count(names.begin(), names.end(), name));
}

TEST(StartupChain, AReturnWithAStoredRoomRejoinsAndNeverShowsTheHomeScreenOrItsPopups) {
    StartupPhone phone(StartupTest::ReturningGuest);
    ASSERT_TRUE(phone.server.Started());
    phone.Launch();
    ASSERT_TRUE(phone.Wait(HomeShown));
    DataManager::Instance->RoomName("room-7");

    phone.journal.clear();
    ReturnToTheMenus(phone);
    // From the new pass on, while the room is still stored: no home, no new popups, the bar below 100.
    const std::size_t queuedBefore = PopupManager::Instance->popUpsToActive.size();
    bool homeDuringRejoin = false;
    std::size_t popupsDuringRejoin = queuedBefore;
    int barDuringRejoin = -1;
    phone.app->BeforeEachFrame([&] {
        if (DataManager::Instance && !DataManager::Instance->RoomName().empty()) {
            homeDuringRejoin = homeDuringRejoin || HomeShown();
            if (PopupManager::Instance) popupsDuringRejoin = std::max(popupsDuringRejoin, PopupManager::Instance->popUpsToActive.size());
            barDuringRejoin = std::max(barDuringRejoin, StartupPhone::Bar());
        }
    });
    // The rejoin fails (no room service yet): three tries, then the room is forgotten and the menus
    // start once more, now without a rejoin.
    ASSERT_TRUE(phone.Wait([] { return HomeShown(); }));
    const auto names = phone.Journaled();
    const auto rejoin = std::find(names.begin(), names.end(), "OnGetRoomDataResult IsRejoin(): True");
    ASSERT_NE(rejoin, names.end());
    EXPECT_EQ(Count(names, "PunNetwork.RejoinGame"), 3u);
    EXPECT_EQ(Count(names, "PunNetwork.Disconnect"), 1u);
    EXPECT_NE(std::find(rejoin, names.end(), "OnGetRoomDataResult IsRejoin(): False"), names.end());
    EXPECT_TRUE(phone.log.Contains("RetryCheckConnectionComplete: True"));
    EXPECT_FALSE(homeDuringRejoin);
    EXPECT_EQ(popupsDuringRejoin, queuedBefore);
    // The match scene's load for the rejoin keeps the bar up and never fills it.
    EXPECT_GE(barDuringRejoin, 10);
    EXPECT_LT(barDuringRejoin, 100);
    EXPECT_TRUE(DataManager::Instance->RoomName().empty());
}

// The game-over view's home button after an online-looking match, and the first screen that follows.
struct PanelCase {
    const char* name;
    MatchMode matchMode;
    int totalGames;  // booked matches, the one just played included
    bool roomSelection;
};

class StartupPanelMemory : public ::testing::TestWithParam<PanelCase> {};

TEST_P(StartupPanelMemory, AfterAnOnlineLookingMatchOpensTheRoomSelectionWithAnAdvertOrGoesHome) {
    StartupPhone phone(StartupTest::ReturningGuest);
    ASSERT_TRUE(phone.server.Started());
    phone.Launch();
    ASSERT_TRUE(phone.Wait(HomeShown));
    // The first pass's popups have had their turn.
    ASSERT_TRUE(phone.Wait([] { return PopupManager::Instance->popUpsToActive.size() == 0 && !PopupManager::Instance->IsRunning(); }));
    // The match just played: a computer opponent shown as online, booked.
    OfflineAIGameMode* mode = GameManager::Instance->offlineAIGameMode;
    ASSERT_NE(mode, nullptr);
    mode->modeType = OfflineAIGameModeType::FAKE_ONLINE;
    GameManager::Instance->currentGameMode = mode;
    GameManager::Instance->matchMode = GetParam().matchMode;
    DataManager::Instance->revaroPlayerData.totalGames = GetParam().totalGames;
    DataManager::Instance->SavePlayerData();
    UserHandler::Instance->CheckAndSetPanelToEnable(VeriviGame::CRICKET);
    EXPECT_EQ(UserHandler::Instance->isPanelToEnable, GetParam().roomSelection);

    phone.journal.clear();
    ReturnToTheMenus(phone);
    ASSERT_TRUE(phone.Wait([] {
        return HomeShown() || UIManager::Instance->panelRoomSelectionView->activeSelf();
    })) << ::testing::PrintToString(phone.Journaled());
    const auto names = phone.Journaled();
    EXPECT_EQ(Count(names, "AdMostManager.ShowInterstitial Match_Complete"), GetParam().roomSelection ? 1u : 0u);
    EXPECT_EQ(UIManager::Instance->panelRoomSelectionView->activeSelf(), GetParam().roomSelection);
    EXPECT_EQ(HomeShown(), !GetParam().roomSelection);
    // The match was forgotten, the flag was used up, and the home popups were queued either way.
    EXPECT_EQ(GameManager::Instance->currentGameMode, nullptr);
    EXPECT_FALSE(UserHandler::Instance->isPanelToEnable);
    EXPECT_TRUE(phone.log.Contains("OnGetRoomDataResult IsRejoin(): False"));
    EXPECT_GT(PopupManager::Instance->popUpsToActive.size(), 0u);
}

INSTANTIATE_TEST_SUITE_P(
    Matches, StartupPanelMemory,
    ::testing::Values(PanelCase{"RoomMatch", MatchMode::NORMAL, 4, true},
                      PanelCase{"FriendsMatch", MatchMode::FRIENDLY_MATCH, 4, false},
                      PanelCase{"FirstBookedMatch", MatchMode::NORMAL, 1, false}),
    [](const ::testing::TestParamInfo<PanelCase>& p) { return std::string(p.param.name); });

TEST(StartupChain, ASocialLogInAfterAMatchAndBackAsksThroughTheSameScreenAndLogsIn) {
    StartupPhone phone(StartupTest::ReturningGuest);
    ASSERT_TRUE(phone.server.Started());
    phone.Launch();
    ASSERT_TRUE(phone.Wait(HomeShown));
    GameManager::Instance->LoadScene("Gameplay_2D", {}, false);
    ASSERT_TRUE(phone.Wait([&] { return phone.log.Contains("Scene Loaded Gameplay_2D"); }));
    ReturnToTheMenus(phone);
    ASSERT_TRUE(phone.Wait(HomeShown));

    bool done = false;
    FacebookManager::Instance()->Login([&] { done = true; });
    SocialLoginScreen* screen = FacebookManager::Instance()->LoginScreen();
    ASSERT_NE(screen, nullptr);
    ASSERT_TRUE(phone.Wait([&] { return screen->IsShown(); }));
    screen->nameField->setText("Asha");
    screen->Submit();
    ASSERT_TRUE(phone.Wait([&] { return done; }));
    EXPECT_FALSE(phone.log.Contains("Login Failed"));
    EXPECT_EQ(PlayerPrefs::GetInt(Constants::LOGIN_KEY), 2);
}

// The configuration service is down for the whole first launch; the accounts are up.
TEST(StartupChain, WithoutConfigurationTheGatesTimeOutStartsAPlayableAuthoredRecordAndUploadsIt) {
    StartupPhone phone([] { PlayerPrefs::SetInt(Constants::LOGIN_KEY, 1); });
    ASSERT_TRUE(phone.server.Started());
    phone.afterMenuBuilt = [] { StartupPhone::PointConfigurationAtNobody(); };
    phone.Launch();
    TermsAndConditionPopup::Instance->OnAcceptButtonClicked();
    const float accepted = Engine::Time::realtimeSinceStartup();
    ASSERT_TRUE(phone.Wait(HomeShown, 30.0));
    EXPECT_GE(Engine::Time::realtimeSinceStartup() - accepted, ForceUpdateManager::Instance->remoteConfigWaitSeconds - 0.1f);
    EXPECT_FALSE(FirebaseRemoteConfigManager::Instance->isRemoteDataFetched);

    const auto authored = RevaroPlayerData::LoadDefaultFromAssets();
    ASSERT_TRUE(authored.has_value());
    ASSERT_GT(authored->coins, 0);
    ASSERT_GT(authored->gems, 0);
    ASSERT_GT(authored->aimAssists, 0);
    const RevaroPlayerData& record = DataManager::Instance->revaroPlayerData;
    EXPECT_EQ(record.coins, authored->coins);
    EXPECT_EQ(record.gems, authored->gems);
    EXPECT_EQ(record.aimAssists, authored->aimAssists);
    // Nothing bought yet: the next aim assist costs the authored first price.
    EXPECT_EQ(DataManager::Instance->LastAimAssistCost(), AimAssistDataModel::Authored().baseAimAssistCost);

    // What the new account holds is that record, never an empty one.
    const auto cloud = phone.GuestCloudCopy();
    ASSERT_TRUE(cloud.has_value());
    ASSERT_TRUE(cloud->contains("RevaroPlayerData"));
    const auto uploaded = Engine::JsonUtility::FromJson<RevaroPlayerData>(cloud->at("RevaroPlayerData"));
    ASSERT_TRUE(uploaded.has_value());
    EXPECT_EQ(uploaded->coins, authored->coins);
    EXPECT_EQ(uploaded->gems, authored->gems);
    EXPECT_EQ(uploaded->aimAssists, authored->aimAssists);
}

// A failed log-in leaves its screen and its message open; the player goes on to play offline.
TEST(StartupChain, NothingTheMenusLeftOpenStaysOverTheMatchScene) {
    StartupPhone phone([] { PlayFabManager::serviceUrl = "http://127.0.0.1:1"; });
    ASSERT_TRUE(phone.server.Started());
    phone.Launch();
    TermsAndConditionPopup::Instance->OnAcceptButtonClicked();
    ASSERT_TRUE(phone.Wait([] { return EntryShown(); }));
    GameEntryView::Instance->OnPlayAsGuestButtonClicked();
    PopupSingleButton* message = PopupManager::Instance->popupSingleButton.get();
    ASSERT_TRUE(phone.Wait([&] { return message->IsShown(); }));
    ASSERT_EQ(message->textTitle->text, "Login Failed!");

    GameManager::Instance->StartOfflineGame();
    ASSERT_TRUE(phone.Wait([&] { return phone.log.Contains("Scene Loaded Gameplay_2D"); }));
    phone.app->Step(2);
    EXPECT_FALSE(EntryShown());
    // The message box leaves with its hide animation.
    phone.app->StepSeconds(0.5);
    EXPECT_FALSE(message->IsShown());
}

TEST(StartupChain, TheSocialButtonShowsTheBufferingViewUntilTheLogInIsDone) {
    StartupPhone phone([] { TermsAndConditionPopup::TermsAndConditionAccepted(1); });
    ASSERT_TRUE(phone.server.Started());
    phone.Launch();
    ASSERT_TRUE(phone.Wait([] { return EntryShown(); }));
    const Engine::Ref<BufferingView> buffering = CommonUIManager::Instance->bufferingView;
    ASSERT_TRUE(buffering);
    EXPECT_FALSE(buffering->IsShown());
    GameEntryView::Instance->OnLoginWithFacebookButtonClicked();
    EXPECT_TRUE(buffering->IsShown());
    SocialLoginScreen* screen = FacebookManager::Instance()->LoginScreen();
    ASSERT_TRUE(phone.Wait([&] { return screen->IsShown(); }));
    screen->nameField->setText("Ravi");
    screen->Submit();
    ASSERT_TRUE(phone.Wait(HomeShown));
    EXPECT_FALSE(buffering->IsShown());
}

// The process overlay the start-up objects make is the shared view: shown with its message over
// every screen, hidden again by its view.
TEST(StartupChain, TheProcessOverlayShowsItsMessageThroughItsView) {
    StartupPhone phone([] { TermsAndConditionPopup::TermsAndConditionAccepted(1); });
    ASSERT_TRUE(phone.server.Started());
    phone.Launch();
    ProcessView* process = CommonUIManager::Instance->processView.get();
    ASSERT_NE(process, nullptr);
    ASSERT_TRUE(process->textMessage);
    EXPECT_FALSE(process->IsShown());
    process->ShowView();
    EXPECT_TRUE(process->IsShown());
    EXPECT_EQ(process->textMessage->text, "Processing...");
    process->ShowView("Restoring purchases");
    EXPECT_EQ(process->textMessage->text, "Restoring purchases");
    process->HideView();
    EXPECT_FALSE(process->IsShown());
}

}  // namespace
