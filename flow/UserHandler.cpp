/*
 * Runs the start-up chain, books finished matches and watches the connection. Initialize begins a
 * pass: a fresh session goes through the terms, the update gate and the log-in, a later one
 * straight to a connection check. Both ways lead to SetData, which loads the records and starts
 * the managers, and then to OnGetRoomDataResult, which chooses the screen. Update checks the
 * connection at intervals, and enough failures in a row lead to the running game mode or to the
 * no-connection popup, from which a new pass or offline play can begin.
 */
#include "flow/UserHandler.h"
#include "engine/routine/RoutineCore.h"
#include "engine/routine/Waits.h"
#include "rules/OfflineAIGameMode.h"

#include <cstdlib>
#include <limits>
#include <string>

#include "ai/RankCalculator.h"
#include "board/player/BasePlayer.h"
#include "board/views/RobotTutorialView.h"
#include "core/DataManager.h"
#include "core/Logger.h"
#include "core/RoomManager.h"
#include "core/account/AccountLinks.h"
#include "core/account/GameEntryView.h"
#include "core/net/ConnectionChecker.h"
#include "core/net/FirebaseRemoteConfigManager.h"
#include "engine/app/App.h"
#include "engine/json/JsonUtility.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/routine/Waits.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/Time.h"
#include "flow/ForceUpdateManager.h"
#include "flow/GameManager.h"
#include "flow/UIManager.h"
#include "inventory/chests/ChestDataManager.h"
#include "inventory/chests/ChestSlotsManager.h"
#include "inventory/chests/WinChestManager.h"
#include "inventory/CosmeticsManager.h"
#include "inventory/InventoryDataConverter.h"
#include "inventory/UnClaimedRewardManager.h"
#include "menus/LoadingPercentage.h"
#include "menus/popups/NoInternetConnectionView.h"
#include "menus/OfflineView.h"
#include "menus/popups/PopupManager.h"
#include "menus/popups/TermsAndConditionPopup.h"
#include "online/NetworkManager.h"
#include "online/PunNetwork.h"
#include "progression/AdPassInstanceHandler.h"
#include "progression/CricketFrenzyManager.h"
#include "progression/DailyTaskManager.h"
#include "progression/EpicRushEventManager.h"
#include "progression/HotPlateManager.h"
#include "progression/JackpotMonthManager.h"
#include "progression/SkillShotManager.h"
#include "progression/VeriviPassManager.h"
#include "progression/records/TaskEventHandler.h"
#include "rules/BaseGameMode.h"
#include "services/AdMostManager.h"
#include "services/AnalyticsManager.h"
#include "services/IAPManager.h"
#include "services/LocalNotificationHandler.h"
#include "services/WelcomeOfferManager.h"
#include "tutorial/OnboardingView.h"

namespace Kovra::Verivi {

namespace {

using DailyTaskSystem::TaskEventHandler;
using DailyTaskSystem::TaskType;
using Engine::PlayerPrefs;

// While this key is stored, the welcome-offer entry in ShowPopUps opens nothing.
constexpr const char* kWelcomeOfferTimeKey = "WelcomeOfferTimePrefsKey";
// The two indices are compared with the active scene's build index, so they have to follow the
// order of scenes in the build.
constexpr int kUISceneIndex = 0;
constexpr int kGameplaySceneIndex = 1;
// The bar once the update gate has let the first pass on: half-way from the pass's start (10) to
// the records being loaded (20), so the bar moves while the log-in is still under way.
constexpr int kGatePassedProgress = 15;

const char* TrueFalse(bool value) { return value ? "True" : "False"; }

// The variant's name as the enumeration writes it, for analytics.
std::string VariantName(VeriviGame variant) {
    switch (variant) {
        case VeriviGame::BLACK_AND_WHITE: return "BLACK_AND_WHITE";
        case VeriviGame::DISC_POOL: return "DISC_POOL";
        case VeriviGame::FREE_STYLE: return "FREE_STYLE";
        case VeriviGame::CRICKET: return "CRICKET";
        case VeriviGame::CRICKET_STYLE: return "CRICKET_STYLE";
    }
    // The switch has no default, so a value without a case ends up here and is reported as its
    // number: 42 becomes "42".
    return std::to_string(static_cast<int>(variant));
}

// BLACK_AND_WHITE is the answer both without a game manager and without a current variant, so a
// win booked at such a time is reported under it.
VeriviGame CurrentVariant() {
    const GameManager* game = GameManager::Instance.get();
    return game != nullptr ? game->CurrentVeriviGame().value_or(VeriviGame::BLACK_AND_WHITE)
                           : VeriviGame::BLACK_AND_WHITE;
}

void StartLoadingBar() {
    if (LoadingPercentage* bar = LoadingPercentage::Instance.get()) bar->StartLoadAnimation();
}

void SetLoadingBar(int percent) {
    if (LoadingPercentage* bar = LoadingPercentage::Instance.get()) bar->SetProgress(percent);
}

// The home popups' views, found on the registry's objects; none when the registry or the view is
// missing, so the queue drops that entry.
Engine::Ref<BaseView> RegistryView(Engine::Ref<Engine::GameObject> UIManager::*field) {
    UIManager* registry = UIManager::Instance.get();
    if (registry == nullptr) return {};
    return Engine::Ref<BaseView>(UIManager::ViewOn(registry->*field));
}

void ShowRegistryView(Engine::Ref<Engine::GameObject> UIManager::*field) {
    if (UIManager* registry = UIManager::Instance.get()) UIManager::Show(registry->*field);
}

}  // namespace

void UserHandler::Awake() {
    Instance = Engine::Ref<UserHandler>(this);
    if (Engine::App* app = Engine::App::Current()) app->setTargetFrameRate(60);
    // From here on, remote configuration can reach OnRemoteConfig and match results can reach the
    // booking methods. OnDestroy ends both scopes even when another handler has become Instance.
    configBinding_.emplace(IRemoteConfigReceiver<UserHandlerConfig>::Instance, *this);
    bookingBinding_.emplace(IMatchBooking::Instance, *this);
    LinkAccountHooks();
}

void UserHandler::OnRemoteConfig(const UserHandlerConfig& section) {
    // LoginStep reads this flag when it runs, so a section that arrives later does not change the
    // pass under way. The interval is read in Update and counts from the next frame.
    isLoginSystemOn = section.userHandlerConfigData.isLoginSystemOn;
    connectionCheckInterval = section.userHandlerConfigData.connectionCheckInterval;
}

void UserHandler::OnDestroy() {
    configBinding_.reset();
    bookingBinding_.reset();
    // The account hooks are shared. If a newer handler has replaced this one, its Awake has
    // already set them again, and clearing them here would cut it off.
    if (Instance.get() != this) return;
    Instance = {};
    AccountLinks::showSingleButtonPopup = nullptr;
    AccountLinks::startSessionAgain = nullptr;
    AccountLinks::acceptTermsAndConditions = nullptr;
    AccountLinks::loadUIScene = nullptr;
    AccountLinks::onGuestLogin = nullptr;
    AccountLinks::onFacebookLogin = nullptr;
    AccountLinks::onFaceBookLogOut = nullptr;
}

void UserHandler::LinkAccountHooks() {
    // None of the hooks captures this object; the one that needs a handler looks up Instance when
    // it is called.
    AccountLinks::showSingleButtonPopup = [](const std::string& title, const std::string& message,
                                             std::function<void()> onClose) {
        PopupManager* popups = PopupManager::Instance.get();
        if (popups != nullptr && popups->popupSingleButton) {
            popups->popupSingleButton->ShowView(title, message, std::move(onClose));
        } else {
            // With no popup to show, the text goes to the error log and onClose is not run.
            Logger::LogError(title + " " + message);
        }
    };
    AccountLinks::startSessionAgain = [] {
        // This starts no pass by itself; it makes the next Initialize go through the terms, the
        // update gate and the log-in again.
        if (UserHandler* handler = Instance.get()) handler->isSessionJustStarted = true;
    };
    AccountLinks::acceptTermsAndConditions = [] { TermsAndConditionPopup::TermsAndConditionAccepted(1); };
    AccountLinks::loadUIScene = [] {
        if (GameManager* game = GameManager::Instance.get()) game->LoadUIScene();
    };
    AccountLinks::onGuestLogin = [] { Plugins::Analytics::LoginAnalyticsManager::OnGuestLogin(); };
    AccountLinks::onFacebookLogin = [](const std::string& location) {
        Plugins::Analytics::LoginAnalyticsManager::OnFacebookLogin(location);
    };
    AccountLinks::onFaceBookLogOut = [] { Plugins::Analytics::LoginAnalyticsManager::OnFaceBookLogOut(); };
}

std::function<void()> UserHandler::Later(void (UserHandler::*action)()) {
    // The callback may be run long after this call, even after a scene change, so it holds a Ref
    // and tests it instead of keeping a bare pointer. A call that comes after the handler is gone
    // does nothing.
    return [self = Engine::Ref<UserHandler>(this), action] {
        if (UserHandler* handler = self.get()) (handler->*action)();
    };
}

std::function<void(bool)> UserHandler::LaterWith(void (UserHandler::*action)(bool)) {
    return [self = Engine::Ref<UserHandler>(this), action](bool value) {
        if (UserHandler* handler = self.get()) (handler->*action)(value);
    };
}

// ---- One pass of the chain ----

void UserHandler::Initialize() {
    Logger::Log("Initialize");
    // The connection is assumed to be there until a check says otherwise. Update makes no checks
    // while this is false, so the watch could not resume without it.
    if (GameManager* game = GameManager::Instance.get()) game->isConnectedToInternet = true;
    StartLoadingBar();
    // SetData clears this flag. A pass that fails before reaching SetData leaves it set, so the
    // retry goes through the terms and the update gate once more.
    if (isSessionJustStarted) {
        CheckForTermsAndCondition();
    } else {
        StartOverridingCheck();
    }
}

void UserHandler::StartOverridingCheck() {
    if (ConnectionChecker* checker = ConnectionChecker::Instance.get()) {
        checker->CheckConnection(LaterWith(&UserHandler::RetryCheckConnectionComplete), true);
    } else {
        // No checker is treated as no connection: the pass ends at the popup instead of loading
        // records.
        RetryCheckConnectionComplete(false);
    }
}

void UserHandler::CheckForTermsAndCondition() {
    // A missing popup does not hold up the chain; the step moves on by itself, and CheckForUpdate
    // does the same without its manager.
    if (TermsAndConditionPopup* terms = TermsAndConditionPopup::Instance.get()) {
        terms->ShowView(Later(&UserHandler::CheckForUpdate));
    } else {
        CheckForUpdate();
    }
}

void UserHandler::CheckForUpdate() {
    if (ForceUpdateManager* gate = ForceUpdateManager::Instance.get()) {
        gate->CheckForUpdate(Later(&UserHandler::LoginStep));
    } else {
        LoginStep();
    }
}

void UserHandler::LoginStep() {
    SetLoadingBar(kGatePassedProgress);
    GameEntryView* entry = GameEntryView::Instance.get();
    // With log-in on, the entry view is given SetData as its callback and no connection check is
    // made here. With it off, or without the view, the connection check leads to SetData.
    if (isLoginSystemOn && entry != nullptr) {
        entry->ShowView(Later(&UserHandler::SetData));
    } else {
        StartOverridingCheck();
    }
}

void UserHandler::RetryCheckConnectionComplete(bool success) {
    Logger::Log(std::string("RetryCheckConnectionComplete: ") + TrueFalse(success));
    if (success) {
        SetData();
    } else {
        // This goes straight to the menu's failure path, so one failed check is enough during a
        // pass; the count of failures that the watch keeps plays no part.
        OnConnectionCheckComplete_UI();
    }
}

void UserHandler::SetData() {
    Logger::Log("SetData");
    GameManager* game = GameManager::Instance.get();
    if (game != nullptr) {
        game->gameState = GameState::NONE;
        game->isConnectedToInternet = true;
    }
    // Cleared ahead of the offline branch below, so a pass that ends in offline play also counts
    // as having started the session.
    isSessionJustStarted = false;
    // A pass that got this far reached the network, so the watch counts its failures afresh:
    // carried over, one failure after a reconnect would mark the phone offline again.
    connectionRetryCount = 0;
    // The mode of the last match is reset before it is let go. With the pointer null, a lost
    // connection in the menu no longer reports to that mode.
    if (game != nullptr && game->currentGameMode != nullptr) {
        game->currentGameMode->ResetData();
        game->currentGameMode = nullptr;
    }
    // Offline play ends the pass here, before the records are loaded or the managers started.
    if (game != nullptr && game->isOfflineGame) {
        ShowOfflineGameView();
        return;
    }
    DataManager* data = DataManager::Instance.get();
    // The records have to be loaded before the pass reaches OnGetRoomDataResult, where totalGames
    // and the saved room name decide which screen comes next.
    if (data != nullptr) data->LoadData();
    CalculateRank();
    UnClaimedRewardManager::LoadData();
    if (CosmeticsManager* cosmetics = CosmeticsManager::Instance.get()) cosmetics->LoadData();
    ChestSystem::ChestSlotsManager::Init();
    // If isJoining were left set by an abandoned join, the connection watch would later try to
    // stop a game loading that belongs to no current match.
    PunNetwork::isJoining = false;
    PunNetwork::isCreateOrJoinGame = false;
    if (data != nullptr) data->StartServerTimeCoroutine();
    HotPlateManager::LoadData();
    DailyTaskSystem::DailyTaskManager::Init();
    IAPManager::Init(nullptr);
    if (AdMostManager* ads = AdMostManager::Instance.get()) ads->Init();
    SetLoadingBar(20);
    const std::string defaultInventory = data != nullptr ? Engine::JsonUtility::ToJson(data->defaultInventoryData) : "";
    Orlek::Verivi::InventorySystem::InventoryDataConverter::ConvertInventory(defaultInventory);
    AdPassInstanceHandler::GetAdPassManager(AdPassType::COMMON).OnRevaroDataFetched();
    LuckyShot::SkillShotManager::OnPlayerDataAquired();
    VeriviPassManager::Init();
    LocalNotificationHandler::Init();
    JackpotMonthManager::Init();
    CricketFrenzyManager::Init();
    EpicRushEventManager::Init();
    SetLoadingBar(50);
    OnGetRoomDataResult();
}

void UserHandler::OnGetRoomDataResult() {
    // The order of the tests below is their priority: a match to rejoin, then a player without a
    // booked game, then a lucky strike, then room selection or home. Only the last two go on to
    // queue popups; the others return first.
    const bool rejoin = IsRejoin();
    Logger::Log(std::string("OnGetRoomDataResult IsRejoin(): ") + TrueFalse(rejoin));
    if (rejoin) {
        OnRejoin();
        return;
    }
    SetLoadingBar(100);
    DataManager* data = DataManager::Instance.get();
    // A count of 0 means no match has been booked yet. The home page is opened first, and the
    // guide gets a callback that opens the game-mode tutorial.
    if (data != nullptr && data->revaroPlayerData.totalGames == 0) {
        ShowHomeRoot();
        if (RobotTutorialView* guide = RobotTutorialView::Instance.get()) {
            guide->Intro([] {
                if (OnboardingView* onboarding = OnboardingView::Instance.get()) onboarding->ShowGameModeTutorial();
            });
        }
        return;
    }
    if (LuckyShot::SkillShotManager::CanLaunchLuckyStrike()) {
        LuckyShot::SkillShotManager::StartSkillShotChallenge();
        return;
    }
    if (isPanelToEnable) {
        // The flag serves one pass: cleared here, it sends the next pass to the home page unless
        // another match sets it again.
        isPanelToEnable = false;
        if (AdMostManager* ads = AdMostManager::Instance.get()) {
            // The level-up check is handed to the ad call as a callback instead of being run
            // straight away, and it looks the records up again at that time.
            ads->ShowInterstitial("Match_Complete", [] {
                if (DataManager* records = DataManager::Instance.get()) records->CheckForXPLevelUp();
            });
        }
        if (GameManager* game = GameManager::Instance.get()) game->OpenRoomSelectionScreen(veriviGameMode);
    } else {
        ShowHomeRoot();
    }
    ShowPopUps();
}

void UserHandler::ShowHomeRoot() {
    // The home page's refresh, half a second after it shows, opens the popup queue.
    ShowRegistryView(&UIManager::panelMainView);
}

void UserHandler::ShowPopUps() {
    PopupManager* popups = PopupManager::Instance.get();
    if (popups == nullptr) return;
    // Each entry pairs an action with the view it opens. The view is looked up now, but the
    // conditions sit inside the action, so they are judged when the queue runs the entry and not
    // when it is added.
    popups->AddPopup(
        [] {
            GameManager* game = GameManager::Instance.get();
            if (game == nullptr || !game->isFirstGame) return;
            // Clearing the flag before the outro makes the outro a one-time event. It also lets
            // the connection watch begin, since Update returns early while isFirstGame is set.
            game->isFirstGame = false;
            if (RobotTutorialView* guide = RobotTutorialView::Instance.get()) guide->Outro();
        },
        RegistryView(&UIManager::robotTutorialView));
    popups->AddPopup(
        [] {
            if (WelcomeOfferManager::CanShowWelcomePack() && !PlayerPrefs::HasKey(kWelcomeOfferTimeKey)) {
                ShowRegistryView(&UIManager::welcomeOfferView);
            }
        },
        RegistryView(&UIManager::welcomeOfferView));
    popups->AddPopup(
        [] {
            const DataManager* data = DataManager::Instance.get();
            if (data != nullptr && data->CanShowNoAds() && data->CanShowNoAdsPopup()) {
                ShowRegistryView(&UIManager::noMoreAdsView);
            }
        },
        RegistryView(&UIManager::noMoreAdsView));
    popups->AddPopup(
        [] {
            const DataManager* data = DataManager::Instance.get();
            // Above 2 means at least three wins in a row: after the second win 2 > 2 fails, after
            // the third 3 > 2 opens the view.
            if (data != nullptr && data->revaroPlayerData.currentWinStreak > 2) ShowRegistryView(&UIManager::RateUsView);
        },
        RegistryView(&UIManager::RateUsView));
    popups->AddPopup(
        [] {
            const auto& record = CricketFrenzyManager::cricketFrenzyCurrentData;
            if (record && record->canShowAnnouncement) ShowRegistryView(&UIManager::cricketFrenzyAnnoucementView);
        },
        RegistryView(&UIManager::cricketFrenzyAnnoucementView));
    popups->AddPopup(
        [] {
            const auto& record = EpicRushEventManager::epicRushEventData;
            // The announcement needs no stored mark of its own: the first point the player earns
            // makes the condition fail.
            if (record && record->eventState == EventState::Started && record->currentPoints == 0) {
                ShowRegistryView(&UIManager::epicRushEventAnnouncementView);
            }
        },
        RegistryView(&UIManager::epicRushEventAnnouncementView));
    popups->AddPopup(
        [] {
            if (!UnClaimedRewardManager::unClaimedRewardDataList.empty()) {
                ShowRegistryView(&UIManager::unclaimedRewardViewSingle);
            }
        },
        RegistryView(&UIManager::unclaimedRewardViewSingle));
    popups->AddPopup(
        [] {
            if (!VeriviPassManager::IsEventActive() || !VeriviPassManager::currenVeriviPassData.canAnnoucement) return;
            ShowRegistryView(&UIManager::veriviPassView);
            // Cleared and saved right after opening, so the announcement is not repeated from the
            // saved data.
            VeriviPassManager::currenVeriviPassData.canAnnoucement = false;
            VeriviPassManager::SaveData();
        },
        RegistryView(&UIManager::veriviPassView));
}

void UserHandler::CheckAndSetPanelToEnable(VeriviGame variant) {
    const GameManager* game = GameManager::Instance.get();
    // A match against the computer posing as an online one counts like a real one. A friendly
    // match leaves both fields as they were.
    if (game != nullptr && (game->IsFakeOnlineGame() || game->IsPureOnlineGame()) &&
        game->matchMode != MatchMode::FRIENDLY_MATCH) {
        isPanelToEnable = true;
        veriviGameMode = variant;
    }
    const DataManager* data = DataManager::Instance.get();
    // This comes last because it overrules the lines above: with exactly one game on record, the
    // next pass goes to the home page. It relies on the match being booked already; before
    // booking, a first match would still read 0 here.
    if (data != nullptr && data->revaroPlayerData.totalGames == 1) isPanelToEnable = false;
}

bool UserHandler::IsUIScene() const { return Engine::SceneManager::GetActiveScene().buildIndex == kUISceneIndex; }

void UserHandler::LoadTutorial() {
    if (GameManager* game = GameManager::Instance.get()) game->StartTutorial();
}

// Despite its name this is more than a question: it reads the flag and clears it, so a second call
// in a row returns false.
bool UserHandler::IsVeriviGameMode() {
    const bool panel = isPanelToEnable;
    isPanelToEnable = false;
    return panel;
}

// ---- Rejoin ----

bool UserHandler::IsOnlineRejoin() const {
    const DataManager* data = DataManager::Instance.get();
    // A saved room name marks an online match to return to. Update looks at the same name and
    // makes no connection checks while it is set.
    return data != nullptr && !data->RoomName().empty();
}

bool UserHandler::IsOnlineBotRejoin() const {
    const GameManager* game = GameManager::Instance.get();
    return game != nullptr && game->offlineAIGameMode != nullptr && game->offlineAIGameMode->IsOnlineBotRejoin();
}

void UserHandler::OnRejoin() {
    Logger::Log("OnRejoin");
    GameManager* game = GameManager::Instance.get();
    if (game == nullptr) return;
    // The online room comes first; a match against the computer is resumed only when no room name
    // is saved.
    if (IsOnlineRejoin()) {
        Logger::Log("Online Rejoin");
        // A scene load lies between this call and the callback, so the handler here and the game
        // mode further down are held as Refs and tested again when the callback runs.
        game->LoadGameplaySceneForOnline(
            [self = Engine::Ref<UserHandler>(this)] {
                NetworkManager::PerformReset();
                PunNetwork::RejoinGame([self](bool success) {
                    if (UserHandler* handler = self.get()) handler->OnRejoinResult(success);
                });
            },
            false);
        return;
    }
    if (!IsOnlineBotRejoin()) return;
    game->LoadGameplaySceneForOnline(
        [mode = Engine::Ref<OfflineAIGameMode>(game->offlineAIGameMode)] {
            if (OfflineAIGameMode* computer = mode.get()) computer->StartRejoinGame();
        },
        true);
}

// Both parameters are taken by value because the coroutine lives on after the caller has returned;
// a reference could dangle across the wait. An empty action is allowed and simply ends the
// routine.
Engine::Routine UserHandler::WaitAndCall(float waitTime, std::function<void()> actionToCall) {
    co_await Engine::WaitForSeconds{waitTime};
    if (actionToCall) actionToCall();
}

void UserHandler::OnRejoinResult(bool success) {
    Logger::Log(std::string("OnRejoinResult: ") + TrueFalse(success));
    if (success) {
        rejoinRetryCount = 0;
        if (LoadingPercentage* bar = LoadingPercentage::Instance.get()) bar->StartReveseLoadAnimation();
        return;
    }
    rejoinRetryCount++;
    // If maxRetryCount were 3, the first and second failures would each run OnRejoin again after
    // one second, scene load included, and the third would give up.
    if (rejoinRetryCount >= maxRetryCount) {
        Logger::Log("OnRejoinResult Room Name Cleared");
        rejoinRetryCount = 0;
        // The saved match is cleared before the menu scene loads. Otherwise the pass started by
        // that scene would find the room name and try to rejoin again.
        if (DataManager* data = DataManager::Instance.get()) data->ClearMultiplayerGameSavedData();
        PunNetwork::Disconnect();
        if (GameManager* game = GameManager::Instance.get()) game->LoadUIScene();
        return;
    }
    InvokeAfter(1.0f, Later(&UserHandler::OnRejoin));
}

// ---- Booking ----

void UserHandler::AddGameDataToRevaroConnect(bool isWin) {
    const GameManager* game = GameManager::Instance.get();
    const auto room = game != nullptr ? game->CurrentSelectedRoom() : std::nullopt;
    if (room) {
        AddGameData(isWin, room->roomId);
    } else {
        // Without a selected room the match still goes through BookGame, so that it is counted.
        BookGame(isWin, nullptr, "no room is selected");
    }
    // Saving happens here and not in AddGameData, so whoever calls that method directly has to
    // save the records too.
    if (DataManager* data = DataManager::Instance.get()) data->SavePlayerData();
}

void UserHandler::AddGameData(bool isWin, int lastGameRoomId) {
    // By id, not by position: a room table from remote configuration may leave rooms out or
    // renumber them, and a position would then book the wrong room or none at all.
    const int id = lastGameRoomId == std::numeric_limits<int>::min() ? lastGameRoomId : std::abs(lastGameRoomId);
    const RoomManager* rooms = RoomManager::Instance.get();
    const RoomModel* room = rooms != nullptr ? rooms->GetRoomModel(id) : nullptr;
    BookGame(isWin, room, "no room with id " + std::to_string(id));
}

void UserHandler::BookGame(bool isWin, const RoomModel* room, const std::string& whyNoRoom) {
    DataManager* data = DataManager::Instance.get();
    if (data == nullptr) return;
    data->revaroPlayerData.totalGames += 1;
    // With no room there are no stakes to apply: wins, streak, XP and coins stay as they were,
    // whether the match was won or lost.
    if (room == nullptr) {
        Logger::LogError("AddGameData: " + whyNoRoom + "; only the game is counted");
        CalculateRank();
        return;
    }
    // The booking calls out to other managers; it keeps its own copy of the room rather than a
    // pointer into the shared table.
    const RoomModel booked = *room;
    if (isWin) {
        BookWin(booked);
    } else {
        BookLoss(booked);
    }
    // This waits until the win or loss is in the record, so the rank is not worked out from the
    // figures before the match.
    CalculateRank();
}

void UserHandler::CalculateRank() {
    // The match profiles, the invented opponent and the online layer read the rank as it stands.
    if (RankCalculator* rank = RankCalculator::Instance.get()) rank->CalculateRankData();
}

void UserHandler::BookWin(const RoomModel& room) {
    // Instance is used here without a test, as in BookLoss. BookGame has returned by then if it is
    // null, so both methods should be reached through it.
    DataManager& data = *DataManager::Instance;
    auto& record = data.revaroPlayerData;
    record.totalWin += 1;
    record.currentWinStreak += 1;
    record.AddXp(room.winXP);
    // The current streak has been raised by now: with 4 as both current and best, this win makes
    // the current 5 and the best follows to 5.
    if (record.currentWinStreak > record.bestWinStreak) record.bestWinStreak = record.currentWinStreak;
    data.AddReward(RewardData(RewardType::COINS, room.winCoins, 0, room.roomId));
    FireResourceEvent(room.winCoins);
    ChestSystem::ChestDataManager::AddRoomId(room.roomId);
    if (ChestSystem::WinChestManager* winChest = ChestSystem::WinChestManager::Instance.get()) {
        winChest->IncreaseWinProgress();
    }
    TaskEventHandler::RaiseProgressEvent(TaskType::WIN_GAME, 1);
    CricketFrenzyManager::AddPoint(room.roomName, CurrentVariant());
    VeriviPassManager::AddWinPoint(room.roomId);
    // This task rises by one with each booked win and BookLoss resets it, in step with
    // currentWinStreak. A match booked without a room moves neither.
    TaskEventHandler::RaiseProgressEvent(TaskType::WIN_GAME_IN_ROW, 1);
}

void UserHandler::BookLoss(const RoomModel& room) {
    auto& record = DataManager::Instance->revaroPlayerData;
    // A loss still earns the room's XP and, below, pass points; totalWin and bestWinStreak are not
    // touched.
    record.AddXp(room.loseXP);
    record.currentWinStreak = 0;
    VeriviPassManager::AddLossPoint(room.roomId);
    TaskEventHandler::RaiseProgressResetEvent(TaskType::WIN_GAME_IN_ROW);
}

void UserHandler::FireResourceEvent(int winCoins) {
    // This only reports the coins; BookWin has already added them through AddReward.
    Plugins::Analytics::AnalyticsManager::LogEvent_Resource_Added(RewardType::COINS, static_cast<float>(winCoins),
                                                                  "GamePlay", VariantName(CurrentVariant()));
}

// ---- Connection watch ----

void UserHandler::Update() {
    const GameManager* game = GameManager::Instance.get();
    if (game == nullptr || game->isFirstGame) return;
    const DataManager* data = DataManager::Instance.get();
    if (data != nullptr && !data->RoomName().empty()) return;
    const float now = Engine::Time::time();
    // A check needs more than the full interval: if it were 5 and the last check at 10, then 15.0
    // would still wait and 15.1 would go ahead.
    if (now - lastConnectionCheckedTime <= connectionCheckInterval) return;
    // Tested before the time is stamped, so time spent offline does not restart the interval. If
    // it has run out meanwhile, a check follows as soon as the phone counts as online again.
    if (!game->isConnectedToInternet || game->isOfflineGame) return;
    // Stamped when the check is asked for and not when it answers, so the interval runs from one
    // start to the next.
    lastConnectionCheckedTime = now;
    if (ConnectionChecker* checker = ConnectionChecker::Instance.get()) {
        checker->CheckConnection(LaterWith(&UserHandler::OnConnectionCheckComplete), false);
    }
}

void UserHandler::OnConnectionCheckComplete(bool success) {
    if (success) {
        // Only failures in a row count, so a single success wipes out the earlier ones.
        connectionRetryCount = 0;
        FirebaseRemoteConfigManager* config = FirebaseRemoteConfigManager::Instance.get();
        // A working connection is also the chance to fetch remote configuration that could not be
        // had earlier.
        if (config != nullptr && !config->isRemoteDataFetched) config->Init();
        return;
    }
    connectionRetryCount++;
    // If maxRetryCount were 3, two failures would pass unnoticed and the third would act. The
    // count is not reset below: Update stops checking once isConnectedToInternet is false, and
    // SetData puts it back to 0.
    if (connectionRetryCount < maxRetryCount) return;
    StartLoadingBar();
    Logger::Log("OnConnectionCheckComplete: Failed");
    if (GameManager* game = GameManager::Instance.get()) game->isConnectedToInternet = false;
    // A join under way is stopped before the scenes are told apart, so its loading does not run on
    // behind the failure handling.
    if (PunNetwork::isJoining) {
        PunNetwork::StopGameLoadingCorutine();
        Logger::Log("OnConnectionCheckComplete IsJoining");
    }
    // In a scene that is neither of the two, nothing more happens than the steps above.
    const int scene = Engine::SceneManager::GetActiveScene().buildIndex;
    if (scene == kGameplaySceneIndex) {
        Logger::Log("OnConnectionCheckComplete --- GamePlay");
        OnConnectionCheckComplete_Gameplay();
    } else if (scene == kUISceneIndex) {
        Logger::Log("OnConnectionCheckComplete --- UI");
        OnConnectionCheckComplete_UI();
    }
}

void UserHandler::OnConnectionCheckComplete_Gameplay() {
    GameManager* game = GameManager::Instance.get();
    // During a match the game mode alone decides how to react; no popup is opened from here.
    if (game != nullptr && game->currentGameMode != nullptr) game->currentGameMode->OnConnectionInterruption_Gameplay();
}

void UserHandler::OnConnectionCheckComplete_UI() {
    Logger::Log("OnConnectionCheckComplete_UI");
    // The panels are closed before the mode is told and the popup opened, so the popup does not
    // come up among open menu panels.
    if (UIManager* registry = UIManager::Instance.get()) registry->ResetAllPanels();
    GameManager* game = GameManager::Instance.get();
    if (game != nullptr && game->currentGameMode != nullptr) game->currentGameMode->OnConnectionInterruption_UI();
    Logger::Log("Offline Retry Panel");
    ShowNoInternetConnectionPopup();
}

void UserHandler::ShowNoInternetConnectionPopup() {
    if (NoInternetConnectionView* view = NoInternetConnectionView::Instance.get()) {
        // The first callback starts a whole new pass; the second switches to offline play.
        view->ShowView(Later(&UserHandler::Initialize), Later(&UserHandler::ShowOfflineGameView));
    }
}

void UserHandler::ShowOfflineGameView() {
    StartLoadingBar();
    // Besides marking the mode, this flag keeps Update from starting further connection checks
    // while the player is offline by choice.
    if (GameManager* game = GameManager::Instance.get()) game->isOfflineGame = true;
    if (UIManager* registry = UIManager::Instance.get()) registry->ResetAllPanels();
    if (OfflineView* offline = OfflineView::Instance.get()) {
        // Set before the view is shown, so the way back online is in place once the player can use
        // it.
        offline->onConnect = Later(&UserHandler::Initialize);
        offline->ShowView();
    }
    // The bar started at the top is filled even when there is no offline view.
    SetLoadingBar(100);
}

}  // namespace Kovra::Verivi
