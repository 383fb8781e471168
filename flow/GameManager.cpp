/*
 * Launches, reports, charges for and ends matches. A launch picks the rule variant, then starts a
 * loader routine that shows the bar, loads the match scene and runs a callback, which makes a mode
 * current and starts it. Room matches are split up instead: mode and variant are set first, the
 * scene is loaded with the caller's callback, and StartGame comes as a separate step. The reports,
 * the online checks and the forced endings work from currentGameMode and currentVeriviGame, so
 * both must be set before those run.
 */
#include "flow/GameManager.h"

#include <utility>

#include "board/player/BasePlayer.h"
#include "board/views/TutorialHandler.h"
#include "core/Constants.h"
#include "core/DataManager.h"
#include "core/EventManager.h"
#include "core/ListExtention.h"
#include "core/Logger.h"
#include "core/RewardData.h"
#include "core/RoomManager.h"
#include "core/account/GameEntryView.h"
#include "core/assets/CommonUIManager.h"
#include "engine/glue/Device.h"
#include "engine/log/Debug.h"
#include "engine/routine/Waits.h"
#include "inventory/InventoryManager.h"
#include "inventory/records/StrikerAndPucksManager.h"
#include "menus/FindingOpponentAnimationFx.h"
#include "menus/HomeView.h"
#include "menus/LoadingPercentage.h"
#include "menus/popups/NoInternetConnectionView.h"
#include "menus/popups/PopupManager.h"
#include "menus/popups/TermsAndConditionPopup.h"
#include "online/NetworkManager.h"
#include "online/PunNetwork.h"
#include "platform/rooms/IRoomClient.h"
#include "rules/CricketVeriviGameRejoinData.h"
#include "progression/records/TaskEventHandler.h"
#include "rules/BaseGameMode.h"
#include "rules/BaseVeriviGame.h"
#include "rules/MatchSetUp.h"
#include "rules/OfflineAIGameMode.h"
#include "services/AnalyticsManager.h"
#include "flow/UIManager.h"

namespace Kovra::Verivi {

namespace {

using DailyTaskSystem::TaskEventHandler;
using DailyTaskSystem::TaskType;
using Orlek::Verivi::InventorySystem::InventoryManager;

// Seconds of real time the bar shows before a scene load starts.
constexpr float BAR_LEAD_IN = 0.25f;
// Seconds of game time a settled match scene keeps the bar before it closes.
constexpr float COMPUTER_MATCH_SETTLE = 0.3f;
// Counted from the end of the onLoaded callback; the bar stands at 70 for this long.
constexpr float ONLINE_MATCH_SETTLE = 1.2f;

// The menus' log-in screen and popups are shared objects that outlive the menu scene; what they
// asked of the player is moot once another scene is on screen, and left open they would cover it
// and take its presses.
void CloseMenuPopups(const std::string& sceneName) {
    // Going to the menus leaves these views alone, since that is where they belong.
    if (sceneName == Constants::SCENE_UI) return;
    if (GameEntryView* entry = GameEntryView::Instance.get(); entry != nullptr && entry->IsShown()) entry->HideView();
    PopupManager* popups = PopupManager::Instance.get();
    // The popup manager, its box and the two other views may each be missing in a scene; the loop
    // skips the nulls.
    BaseView* shared[] = {popups != nullptr ? popups->popupSingleButton.get() : nullptr,
                          NoInternetConnectionView::Instance.get(), TermsAndConditionPopup::Instance.get()};
    for (BaseView* view : shared) {
        if (view != nullptr && view->IsShown()) view->HideView();
    }
}

// The two rooms the daily tasks name.
constexpr std::string_view KOLKATA_ROOM = "Eden Gardens Stadium";
// Both names are compared letter for letter with RoomModel::roomName, and the first is also looked
// up in RoomManager. If a room is renamed in the data, its tasks stop counting without an error.
constexpr std::string_view DHAKA_ROOM = "Sher-e-Bangla Stadium";

// The bar is optional: scenes without the shared views (tests, tools) load without it.
void StartBar() {
    if (LoadingPercentage* bar = LoadingPercentage::Instance.get()) bar->StartLoadAnimation();
}

// The loaders pass rising percentages; the bar closes at 100, so a load that never sends 100
// leaves it on screen.
void SetBar(int progress) {
    if (LoadingPercentage* bar = LoadingPercentage::Instance.get()) bar->SetProgress(progress);
}

// One report is one step of progress, so a call site must be reached once per match.
void ReportTask(TaskType type) { TaskEventHandler::RaiseProgressEvent(type, 1); }

// Without an inventory nothing counts as owned, which makes the callers skip the rarity tasks.
bool Owns(const InventoryManager* inventory, int strikerId) {
    if (inventory == nullptr) return false;
    for (const auto& info : inventory->strikerInventoryInfos)
        if (info.strikerId == strikerId) return true;
    return false;
}

// Pucks have their own list, so a puck and a striker may share an id without being confused.
bool OwnsPuck(const InventoryManager* inventory, int puckId) {
    if (inventory == nullptr) return false;
    for (const auto& info : inventory->puckInventoryInfos)
        if (info.puckId == puckId) return true;
    return false;
}

}  // namespace

void GameManager::Awake() {
    Instance = Engine::Ref<GameManager>(this);
    // The scopes sit in optionals so that OnDestroy can end each binding at a chosen point instead
    // of leaving it to the member destructors.
    managerBinding_.emplace(IGameManager::Instance, *this);
    hostBinding_.emplace(IMatchHost::Instance, *this);
    onlineBinding_.emplace(IOnlineMatchHost::Instance, *this);
    Engine::Device::SetKeepScreenOn(true);
    // The room layer lives as long as this manager, across every scene.
    NetworkManager::Create();
}

// Paired with OnDisable on the same object and method: a disabled manager hears of no loads, and
// enabling it again does not register it twice.
void GameManager::OnEnable() { Engine::SceneManager::sceneLoaded().Add(this, &GameManager::OnSceneLoaded); }

void GameManager::OnDisable() { Engine::SceneManager::sceneLoaded().Remove(this, &GameManager::OnSceneLoaded); }

void GameManager::OnDestroy() {
    // Cleared only when it still points here, so destroying a second manager does not wipe the
    // reference to the one in use. The bindings then end in the reverse order of Awake.
    if (Instance.get() == this) Instance = {};
    onlineBinding_.reset();
    hostBinding_.reset();
    managerBinding_.reset();
}

void GameManager::OnSceneLoaded(Engine::Scene scene) {
    Logger::Log("Scene Loaded " + scene.name);
    // The mode hears of the return home only while it is still current; after a Reset there is no
    // mode left to tell.
    if (scene.name == Constants::SCENE_UI && currentGameMode != nullptr) currentGameMode->OnBackToHome();
}

// ---- Scene loading ----

Engine::Routine GameManager::LoadSceneWithFading(std::string sceneName, std::function<void()> onLoaded,
                                                 bool forwardFade, bool closingSteps) {
    // The name and callback are taken by value because the routine outlives the call that started
    // it; a reference could dangle after the first co_await. Without forwardFade the bar is not
    // started and the load begins at once.
    if (forwardFade) {
        StartBar();
        co_await Engine::WaitForSecondsRealtime{BAR_LEAD_IN};
    }
    co_await Engine::SceneManager::LoadSceneAsync(sceneName);
    // Runs before onLoaded, so a popup that the callback opens is not closed again here.
    CloseMenuPopups(sceneName);
    if (closingSteps) {
        // The bar moves one step per frame. Without these waits 50 and 60 would be set in the same
        // frame and the first would never be drawn.
        co_await Engine::NextFrame{};
        SetBar(50);
        co_await Engine::NextFrame{};
        SetBar(60);
    }
    // The callback's work happens while the bar still covers the scene; only then does the bar go
    // to 100.
    if (onLoaded) onLoaded();
    if (closingSteps) SetBar(100);
}

Engine::Routine GameManager::LoadSceneWithSettling(std::string sceneName, std::function<void()> onLoaded,
                                                   bool showFading, float wait) {
    // Unlike the fading loader, this one has no way to skip the bar and its lead-in.
    StartBar();
    co_await Engine::WaitForSecondsRealtime{BAR_LEAD_IN};
    co_await Engine::SceneManager::LoadSceneAsync(sceneName);
    CloseMenuPopups(sceneName);
    SetBar(50);
    co_await Engine::NextFrame{};
    SetBar(70);
    co_await Engine::NextFrame{};
    if (onLoaded) onLoaded();
    // The callback has already run, so the bar hides the first `wait` seconds of whatever it
    // started.
    co_await Engine::WaitForSeconds{wait};
    // With showFading false the bar stays at 70 and someone else must finish it; for a room match
    // StartGame does so.
    if (showFading) SetBar(100);
}

void GameManager::LoadScene(const std::string& sceneName, std::function<void()> onLoaded, bool showFading) {
    StartCoroutine(LoadSceneWithFading(sceneName, std::move(onLoaded), showFading, true));
}

// No closing steps: the bar is started, but this loader sets no progress after the load.
void GameManager::LoadUIScene() { LoadUIScene(false); }

void GameManager::LoadUIScene(std::function<void()> onLoaded) {
    // The callback runs once the menu scene is loaded, again without closing steps.
    StartCoroutine(LoadSceneWithFading(std::string(Constants::SCENE_UI), std::move(onLoaded), true, false));
}

void GameManager::LoadUIScene(bool closingSteps) {
    StartCoroutine(LoadSceneWithFading(std::string(Constants::SCENE_UI), {}, true, closingSteps));
}

void GameManager::StartTutorial() {
    StartCoroutine(LoadSceneWithFading(std::string(Constants::SCENE_TUTORIAL), {}, true, true));
}

Engine::Routine GameManager::WaitAndCall(float waitTime, std::function<void()> actionToCall) {
    co_await Engine::WaitForSeconds{waitTime};
    if (actionToCall) actionToCall();
}

// ---- Same-phone matches ----

void GameManager::StartOfflineGame() {
    // The variant is chosen before the load, the mode only after it, so the previous mode stays
    // current while the scene loads.
    currentVeriviGame = blackAndWhiteVeriviGame;
    LoadOfflineGameplay();
}

void GameManager::StartOfflineFreeStyleGame(int count) {
    currentVeriviGame = freeStyleVeriviGame;
    // The count must be stored before ModeSelect, because the variant works out its points target
    // from the match's puck count.
    coinCount = count;
    ModeSelect(freeStyleVeriviGame);
    LoadOfflineGameplay();
}

void GameManager::ModeSelect(BaseVeriviGame* variant) {
    // Variant pointers are null until their objects are made, so a null is let through.
    if (variant != nullptr) variant->OnModeSelect();
}

void GameManager::LoadOfflineGameplay() {
    StartCoroutine(LoadSceneWithFading(std::string(Constants::SCENE_GAME_PLAY),
                                       [this] {
                                           // Capturing `this` is sound because the routine runs on
                                           // this component, which stays alive across scene loads.
                                           currentGameMode = offlineGameMode;
                                           if (currentGameMode != nullptr) currentGameMode->StartGame();
                                       },
                                       true, true));
}

// ---- Matches against the computer ----

void GameManager::StartOfflineAIGame() {
    currentVeriviGame = blackAndWhiteVeriviGame;
    // Only the choice of variant differs from the flag form, which does the launch for both.
    StartOfflineAIGame(true);
}

void GameManager::StartOfflineAIGame(bool) {
    StartCoroutine(LoadSceneWithSettling(std::string(Constants::SCENE_GAME_PLAY),
                                         [this] { StartOfflineAIGameAfterSceneLoaded(); }, true,
                                         COMPUTER_MATCH_SETTLE));
}

void GameManager::StartOfflineAIFreeStyleGame(int count) {
    currentVeriviGame = freeStyleVeriviGame;
    coinCount = count;
    ModeSelect(freeStyleVeriviGame);
    // This launch uses the fading loader, so the bar closes right after the callback, without the
    // 0.3 seconds of settling that the other computer launch has.
    StartCoroutine(LoadSceneWithFading(std::string(Constants::SCENE_GAME_PLAY),
                                       [this] { StartOfflineAIGameAfterSceneLoaded(); }, true, true));
}

void GameManager::StartOfflineAIGameAfterSceneLoaded() {
    // Without a selected room there is no match: the mode stays as it was, and nothing is reported
    // or charged.
    if (!CurrentSelectedRoom()) return;
    // Must come before the report and the fee test, since both ask IsFakeOnlineGame, which looks
    // at the current mode.
    currentGameMode = offlineAIGameMode;
    FireEventForGameStart();
    // Only a match that looks online costs the entry fee; a plain computer match is free.
    if (IsFakeOnlineGame() || IsPureOnlineGame()) {
        Logger::Log("StartOfflineAIGameAfterSceneLoaded");
        ChargeEntryFee();
    }
    if (currentGameMode == nullptr) return;
    // A copy for the tutorial callback below, which then starts this mode even if currentGameMode
    // has changed by the time the animation ends.
    BaseGameMode* mode = currentGameMode;
    const DataManager* data = DataManager::Instance.get();
    // A counter of 0 means the batting tutorial has not been played. Without a data manager the
    // match starts directly.
    const bool battingTutorialPending = data != nullptr && data->tutorialStateData.cricketBattingTutorialPlayed == 0;
    // Only CRICKET leads into the tutorial; CRICKET_STYLE starts straight away.
    if (currentVeriviGame != nullptr && currentVeriviGame->veriviGame == VeriviGame::CRICKET &&
        battingTutorialPending) {
        EventManager::RaiseOnGameplaySpriteUpdate();
        if (TutorialHandler* tutorial = TutorialHandler::Instance.get()) {
            tutorial->StartTutorialAnimation([mode] { mode->StartGame(); });
            // The animation's callback starts the mode, so falling through here would start the
            // match twice.
            return;
        }
        // A match scene without the overlay still starts its match.
        Logger::LogError("GameManager: no cricket tutorial overlay in the match scene");
    }
    mode->StartGame();
}

// ---- Realtime room matches ----

void GameManager::SetOnlineGameType(VeriviGame veriviGame) {
    currentGameMode = onlineGameMode;
    if (onlineGameMode != nullptr) onlineGameMode->noOfGames = 0;
    BaseVeriviGame* chosen = nullptr;
    switch (veriviGame) {
        case VeriviGame::BLACK_AND_WHITE: chosen = blackAndWhiteVeriviGame; break;
        case VeriviGame::DISC_POOL: chosen = discPoolVeriviGame; break;
        case VeriviGame::FREE_STYLE: chosen = freeStyleVeriviGame; break;
        case VeriviGame::CRICKET: chosen = cricketVeriviGame; break;
        case VeriviGame::CRICKET_STYLE: chosen = cricketStyleVeriviGame; break;
        // The online mode is already current by now; only the variant and its match count keep
        // their old values.
        default: return;
    }
    // A known value whose object has not been made sets the variant to null, unlike an unknown
    // value, which keeps the old one.
    currentVeriviGame = chosen;
    if (chosen != nullptr) chosen->numberOfMatchesPlayed = 0;
}

void GameManager::LoadGameplaySceneForOnline(std::function<void()> onLoaded, bool canHideLoading) {
    Logger::Log(std::string("Load Game Play Scene : ") + (canHideLoading ? "True" : "False"));
    StartCoroutine(LoadSceneWithSettling(std::string(Constants::SCENE_GAME_PLAY), std::move(onLoaded), canHideLoading,
                                         ONLINE_MATCH_SETTLE));
}

void GameManager::StartGame() {
    Logger::Log("Start Game");
    // Needs the online mode and the variant set beforehand, as SetOnlineGameType does; with no
    // mode current the report returns at once.
    FireEventForGameStart();
    ChargeEntryFee();
    // Finishes the bar for a scene loaded with canHideLoading false, which the loader left at 70.
    SetBar(100);
    isGameOver = false;
    if (currentGameMode != nullptr) currentGameMode->StartGame();
}

void GameManager::SetFriendlyMatchData(VeriviGame veriviGame, int roomId) {
    const RoomManager* rooms = RoomManager::Instance.get();
    const RoomModel* room = rooms != nullptr ? rooms->GetRoomModel(roomId) : nullptr;
    // The friend's phone wrote both values: nothing is set up for a room or variant a friend's
    // match cannot have.
    if (room == nullptr || !PunNetwork::IsFriendVariant(veriviGame)) {
        Logger::LogError("GameManager: no friend's match in room " + std::to_string(roomId) + " of variant " +
                         std::to_string(static_cast<int>(veriviGame)));
        return;
    }
    // Set only after both checks, so a refused invitation leaves the match mode and the current
    // variant untouched.
    matchMode = MatchMode::FRIENDLY_MATCH;
    SetOnlineGameType(veriviGame);
    // Works on the variant that the line above has just chosen, so the two cannot be swapped.
    if (currentVeriviGame != nullptr) MatchSetUp::ForRoom(*currentVeriviGame, *room);
    if (FindingOpponentAnimationFx* matchmaking = FindingOpponentAnimationFx::Instance.get()) {
        matchmaking->ShowView();
        if (matchmaking->buttonBack) matchmaking->buttonBack->interactable = false;
    }
    if (CommonUIManager::Instance && CommonUIManager::Instance->bufferingView)
        CommonUIManager::Instance->bufferingView->HideView();
}

void GameManager::FindOnlineMatch() {
    NetworkManager* network = NetworkManager::Instance.get();
    if (network == nullptr || !network->punNetwork) return;
    NetworkManager::SetNetwork();
    if (FindingOpponentAnimationFx* matchmaking = FindingOpponentAnimationFx::Instance.get()) matchmaking->ShowView();
    // A friend's match returns here and so never falls back to the computer; only the random
    // search below does.
    if (matchMode == MatchMode::FRIENDLY_MATCH) {
        network->punNetwork->CreateGameForPlayWithFriend({});
        return;
    }
    // The answer may come after this call has returned, so the callback holds a Ref and tests it
    // before use.
    Engine::Ref<GameManager> self(this);
    network->punNetwork->CreateOrJoinGame([self](bool entered) {
        if (!entered && self) self->StartFakeAIGame();
    });
}

void GameManager::JoinFriendRoom(const std::string& code) {
    NetworkManager* network = NetworkManager::Instance.get();
    if (network == nullptr || !network->punNetwork) return;
    // The join call below is not given the code, so it has to be stored here first.
    network->punNetwork->tempRoomName = code;
    if (CommonUIManager::Instance && CommonUIManager::Instance->bufferingView)
        CommonUIManager::Instance->bufferingView->ShowView();
    network->punNetwork->JoinGameForPlayWithFriend({});
}

void GameManager::StartFakeAIGame() {
    // The menus own this launch; where there is no UIManager the call does nothing.
    if (UIManager* menus = UIManager::Instance.get()) menus->StartFakeAIGame();
}

void GameManager::ShowMessage(const std::string& title, const std::string& message) {
    // JoinFriendRoom leaves the buffering view up while it waits, so it is taken down before the
    // message is shown.
    if (CommonUIManager::Instance && CommonUIManager::Instance->bufferingView)
        CommonUIManager::Instance->bufferingView->HideView();
    if (PopupManager* popups = PopupManager::Instance.get(); popups != nullptr && popups->popupSingleButton)
        popups->popupSingleButton->ShowView(title, message, {});
}

void GameManager::CancelMatch(const std::string& reason) {
    // The message is raised from the loaded callback so that it appears in the menus, not over the
    // match scene that is being left.
    LoadUIScene([reason] {
        PopupManager* popups = PopupManager::Instance.get();
        if (popups == nullptr || !popups->popupSingleButton) return;
        Engine::Ref<PopupSingleButton> box = popups->popupSingleButton;
        // The popup manager gets an action to run instead of a box that is already open. The
        // action holds its own Ref and tests it, since the box may be gone when it runs.
        popups->AddPopup(
            [box, reason] {
                if (box) box->ShowView("Match Cancelled!", reason, {});
            },
            Engine::Ref<BaseView>(box.get()));
    });
}

void GameManager::OpenRoomSelectionScreen(VeriviGame veriviGame) {
    HomeView* home = HomeView::Instance.get();
    // The home page exists only with the menus; elsewhere the request is dropped.
    if (home == nullptr) return;
    switch (veriviGame) {
        case VeriviGame::BLACK_AND_WHITE: home->OnPlayBlackAndWhiteVeriviGame(); break;
        case VeriviGame::DISC_POOL: home->OnPlayDiscPool(); break;
        case VeriviGame::FREE_STYLE: home->OnPlayFreeStyle(); break;
        case VeriviGame::CRICKET: home->OnPlayCricket(); break;
        case VeriviGame::CRICKET_STYLE: home->OnPlayCricketStyle(); break;
    }
}

// ---- Reports and fee ----

void GameManager::FireEventForGameStart() {
    if (!IsFakeOnlineGame() && !IsPureOnlineGame()) return;
    DataManager* data = DataManager::Instance.get();
    const std::optional<RoomModel> room = CurrentSelectedRoom();
    const std::optional<VeriviGame> variant = CurrentVeriviGame();
    // A player with no games yet gets the first-match report instead of the game-start, room and
    // PlayMatches reports. The variant, striker and puck tasks further down count in both cases.
    if (data != nullptr && data->revaroPlayerData.totalGames != 0) {
        using Kovra::Plugins::Analytics::AnalyticsManager;
        using Kovra::Plugins::Analytics::GamePlayAnalyticsManager;
        const std::string roomName = room ? room->roomName : std::string();
        // With no variant chosen, analytics files the match under black and white, while the
        // variant switch below reports no task.
        const VeriviGame game = variant.value_or(VeriviGame::BLACK_AND_WHITE);
        GamePlayAnalyticsManager::OnGameStart(game, roomName);
        GamePlayAnalyticsManager::OnRoomGameStarted(game, roomName);
        if (roomName == KOLKATA_ROOM) ReportTask(TaskType::PlayInKolkata);
        // Rooms rank by id. If this room had id 4, a match in room 6 would report only this task,
        // and a match in room 4 would report this one and the one above.
        if (IsRoomBiggerOrEqualToThisRoom(KOLKATA_ROOM)) ReportTask(TaskType::PlayInKolkataORAbove);
        if (roomName == DHAKA_ROOM) ReportTask(TaskType::PlayInDhaka);
        // This only reports the coins; the balance is changed in ChargeEntryFee.
        AnalyticsManager::LogEvent_Resource_Used(RewardType::COINS, static_cast<float>(room ? room->entryCoins : 0),
                                                 "GamePlay", std::string(VeriviGameName(game)));
        ReportTask(TaskType::PlayMatches);
    } else {
        Kovra::Plugins::Analytics::TutorialAnalyticsManager::OnFirstMatch("Start");
    }
    if (variant) {
        switch (*variant) {
            case VeriviGame::BLACK_AND_WHITE: ReportTask(TaskType::PLAY_VERIVI_MODE); break;
            case VeriviGame::FREE_STYLE: ReportTask(TaskType::PLAY_FREESTYLE_MODE); break;
            case VeriviGame::CRICKET: ReportTask(TaskType::PLAY_CRICKET_MODE); break;
            case VeriviGame::CRICKET_STYLE: ReportTask(TaskType::PLAY_CRICKET_LITE_MODE); break;
            case VeriviGame::DISC_POOL: break;
        }
    }
    const StrikerAndPucksManager* catalogue = StrikerAndPucksManager::Instance.get();
    const InventoryManager* inventory = InventoryManager::Instance.get();
    if (data == nullptr || catalogue == nullptr) return;
    const int striker = data->playerData.strikerIndex;
    // The selected striker counts only if the inventory lists it, so a selected id the player does
    // not own earns no rarity task.
    if (Owns(inventory, striker)) {
        const RarityType rarity = catalogue->GetStrikerRarity(striker);
        if (rarity == RarityType::EPIC) ReportTask(TaskType::USE_EPIC_STRIKER);
        if (rarity == RarityType::RARE) ReportTask(TaskType::USE_RARE_STRIKER);
    }
    const int puck = data->playerData.puckIndex;
    // An empty variant compares unequal to any value, so no separate check is needed. The puck
    // task counts in black and white only.
    if (variant == VeriviGame::BLACK_AND_WHITE && OwnsPuck(inventory, puck) &&
        catalogue->GetPuckRarity(puck) == RarityType::EPIC)
        ReportTask(TaskType::UseEpicPuck);
}

void GameManager::ChargeEntryFee() {
    DataManager* data = DataManager::Instance.get();
    const std::optional<RoomModel> room = CurrentSelectedRoom();
    if (data == nullptr || !room) return;
    // The fee is a reward with a negative amount: a room with 500 entry coins adds -500. There is
    // no test here for the kind of match or an earlier charge, so callers decide when it is due
    // and must call it once per match.
    data->AddReward(RewardData(RewardType::COINS, -room->entryCoins, 0, 0));
}

// ---- Match data ----

void GameManager::Reset() {
    Logger::Log("GameManager Reset");
    // Leaving GAMEPLAY also turns the three forced endings into no-ops. Only the pointers below
    // are dropped; the mode and variant objects live on for the next match.
    gameState = GameState::NONE;
    coinCount = 0;
    currentVeriviGame = nullptr;
    currentGameMode = nullptr;
}

void GameManager::ShowMessageBox(const std::string& title, const std::string& message, std::function<void()> onOk) {
    if (PopupManager* popups = PopupManager::Instance.get(); popups != nullptr && popups->popupSingleButton) {
        popups->popupSingleButton->ShowView(title, message, std::move(onOk));
        return;
    }
    // Without the menus' box the player would be stuck on the game-over screen.
    Logger::LogError("GameManager: no message box for \"" + title + "\"; its button runs at once");
    if (onOk) onOk();
}

bool GameManager::MakeComputerMatchCurrent(VeriviGame variant) {
    // VariantOf returns the interface, while currentVeriviGame needs the base class. A cast of
    // null gives null, so a variant that has not been made fails the next test too.
    auto* chosen = dynamic_cast<BaseVeriviGame*>(VariantOf(variant));
    // Both checks come before the first assignment, so a false result leaves the current mode and
    // variant as they were.
    if (offlineAIGameMode == nullptr || chosen == nullptr) return false;
    currentGameMode = offlineAIGameMode;
    currentVeriviGame = chosen;
    return true;
}

// ---- The realtime room's snapshot and shot ----

std::optional<std::string> GameManager::RoomText(std::string_view key) {
    const Platform::Rooms::IRoomClient* client = Platform::Rooms::IRoomClient::Instance.get();
    const Platform::Rooms::RoomState* room = client != nullptr && client->InRoom() ? client->CurrentRoom() : nullptr;
    if (room == nullptr) return std::nullopt;
    const auto found = room->customProperties.find(std::string(key));
    if (found == room->customProperties.end()) return std::nullopt;
    // A property that holds something other than text, such as a number, gives null here and
    // counts as absent.
    const std::string* text = std::get_if<std::string>(&found->second);
    if (text == nullptr) return std::nullopt;
    // Returned as a copy, so the caller's text stays valid when the room's properties change.
    return *text;
}

std::optional<RejoinGameData> GameManager::GetGamePlayStateData() const { return GetGamePlayStateData<RejoinGameData>(); }

void GameManager::RejoinOnlineGame(const RejoinGameData& rejoinGameData) {
    // Set directly, not through SetOnlineGameType, which would put the variant's match count back
    // to 0; a resumed match takes its count from the snapshot.
    currentGameMode = onlineGameMode;
    std::string text;
    switch (rejoinGameData.veriviGameType) {
        case VeriviGame::BLACK_AND_WHITE:
        case VeriviGame::DISC_POOL:
        case VeriviGame::FREE_STYLE:
            currentVeriviGame = dynamic_cast<BaseVeriviGame*>(VariantOf(rejoinGameData.veriviGameType));
            text = Utility::SerializeObject(rejoinGameData);
            break;
        case VeriviGame::CRICKET:
        case VeriviGame::CRICKET_STYLE:
            currentVeriviGame = dynamic_cast<BaseVeriviGame*>(VariantOf(rejoinGameData.veriviGameType));
            // The record passed in lacks the cricket fields, so the room's snapshot is read again
            // as the longer cricket type.
            if (const auto cricket = GetGamePlayStateData<CricketVeriviGameRejoinData>()) text = Utility::SerializeObject(*cricket);
            break;
    }
    if (currentVeriviGame == nullptr) return;
    currentVeriviGame->numberOfMatchesPlayed = rejoinGameData.numberOfGamesPlayed;
    isGameOver = rejoinGameData.isGameOver;
    Logger::Log("RejoinOnlineGame" + text);
    // The variant gets its state as text, so one call serves both record types; it comes last,
    // after the count and the game-over flag are restored.
    currentVeriviGame->SetRejoinGameData(text);
}

void GameManager::SaveShotData(const ShotPositionData& shotPositionData) {
    Platform::Rooms::IRoomClient* client = Platform::Rooms::IRoomClient::Instance.get();
    if (!IsPureOnlineGame() || client == nullptr || !client->InRoom()) return;
    // One fixed key is used for each save, so the room keeps the latest shot and not a history.
    client->SetRoomProperties({{std::string(Constants::ShotDataKey), Utility::SerializeObject(shotPositionData)}});
}

std::optional<ShotPositionData> GameManager::GetShotData() const {
    // No check of the mode is needed: outside a room RoomText already gives none.
    const std::optional<std::string> text = RoomText(Constants::ShotDataKey);
    if (!text) return std::nullopt;
    Logger::Log("GetGamePlayStateData" + *text);
    return Utility::DeserializeObject<ShotPositionData>(*text);
}

// ---- Queries ----

bool GameManager::IsFakeOnlineGame() const {
    // The OFFLINE_AI mode covers both plain computer matches and those made to look online;
    // modeType tells them apart. This query and the next two are false while no mode is current,
    // for instance after Reset.
    return currentGameMode != nullptr && currentGameMode->gameMode == GameMode::OFFLINE_AI &&
           offlineAIGameMode != nullptr && offlineAIGameMode->modeType == OfflineAIGameModeType::FAKE_ONLINE;
}

bool GameManager::IsPureOnlineGame() const {
    return currentGameMode != nullptr && currentGameMode->gameMode == GameMode::ONLINE;
}

bool GameManager::IsLocalGame() const {
    return currentGameMode != nullptr && currentGameMode->gameMode == GameMode::OFFLINE;
}

std::optional<RoomModel> GameManager::CurrentSelectedRoom() const {
    DataManager* data = DataManager::Instance.get();
    if (data == nullptr) return std::nullopt;
    return data->currentSelectedRoom();
}

void GameManager::CurrentSelectedRoom(const RoomModel& room) {
    if (DataManager* data = DataManager::Instance.get()) data->currentSelectedRoom(room);
}

bool GameManager::IsRoomBiggerOrEqualToThisRoom(std::string_view roomName) const {
    const RoomManager* rooms = RoomManager::Instance.get();
    const RoomModel* other = rooms != nullptr ? rooms->GetRoomModel(roomName) : nullptr;
    const std::optional<RoomModel> selected = CurrentSelectedRoom();
    // Compares ids, not fees or names, so room ids must rise with the rank of the room. A missing
    // room or selection gives false.
    return other != nullptr && selected && selected->roomId >= other->roomId;
}

IMatchMode* GameManager::CurrentMode() const { return currentGameMode; }

IMatchVariant* GameManager::CurrentVariant() const { return currentVeriviGame; }

IMatchVariant* GameManager::VariantOf(VeriviGame type) const {
    switch (type) {
        case VeriviGame::BLACK_AND_WHITE: return blackAndWhiteVeriviGame;
        case VeriviGame::DISC_POOL: return discPoolVeriviGame;
        case VeriviGame::FREE_STYLE: return freeStyleVeriviGame;
        case VeriviGame::CRICKET: return cricketVeriviGame;
        case VeriviGame::CRICKET_STYLE: return cricketStyleVeriviGame;
    }
    // Reached only for a value outside the five, which an enum filled from stored or received data
    // can hold.
    return nullptr;
}

std::optional<VeriviGame> GameManager::CurrentVeriviGame() const {
    if (currentVeriviGame == nullptr) return std::nullopt;
    return currentVeriviGame->veriviGame;
}

// ---- Ending a match ----

void GameManager::ForceWin() {
    if (gameState != GameState::GAMEPLAY || currentGameMode == nullptr) return;
    Logger::Log("ForceWin");
    currentGameMode->StopTimer();
    currentGameMode->EndGame(currentGameMode->myTeam);
}

void GameManager::ForceLost() {
    if (gameState != GameState::GAMEPLAY || currentGameMode == nullptr) return;
    // EndGame takes the winning team, so losing is expressed as a win for the opponent of myTeam.
    currentGameMode->EndGame(currentGameMode->GetOpponentTeam(currentGameMode->myTeam));
}

void GameManager::ForceWinForAI() {
    if (gameState != GameState::GAMEPLAY || currentGameMode == nullptr) return;
    // The first test ties this to the bot mode object, the second to its online-looking kind; a
    // plain computer match is left running.
    if (currentGameMode != offlineAIGameMode || !IsFakeOnlineGame()) return;
    Logger::Log("ForceWinForAI");
    // Closing the turn below may change currentGameMode; the copy keeps the rest working on the
    // match that was running.
    BaseGameMode* mode = currentGameMode;
    mode->StopTimer();
    // A pocket asks for this, so a shot may still be rolling, in either side's turn. The turn in
    // play is closed here once and without a hand-over: a player's own turn end would open the
    // next turn, and the rolling shot would close this one a second time once the coins rest
    // (crediting its coins twice). The base turn end also leaves the shooter idle, so the shot
    // never reaches its own end.
    if (BasePlayer* current = mode->currentPlayer.get()) {
        // Stopped before the turn is closed, so that no waiting step of this player can resume and
        // close it again.
        current->StopAllCoroutines();
        // The qualified name bypasses virtual dispatch: the base version runs even when the
        // player's class overrides TurnOver.
        current->BasePlayer::TurnOver();
    } else if (currentVeriviGame != nullptr) {
        // With no current player there is no turn to end through, so the variant is told directly.
        currentVeriviGame->OnTurnEnd();
    }
    // The closed shot may have decided the match by the rules already.
    if (gameState != GameState::GAMEPLAY) return;
    // Marks the match as decided before the mode ends it, so code that reads the next turn's data
    // sees no further turn.
    if (currentVeriviGame != nullptr) currentVeriviGame->nextTurnData.isGameOver = true;
    mode->EndGame(mode->myTeam);
}

void GameManager::SetLogs() { Engine::Debug::SetEnabled(false); }

}  // namespace Kovra::Verivi
