/*
 * Keeps the player's progress, profile and tutorial records in memory and copies them as text to
 * and from PlayerPrefs. LoadData fills the records; after a field is changed, the matching Save
 * method must be called, since nothing writes a changed field by itself. Rewards go through
 * ApplyReward, which changes the progress record or hands the reward to IRecordNeighbours, then
 * raises one event and saves once. Small settings have no record and use their key directly. The
 * default records must be filled before loading, because a missing or unreadable text falls back
 * to them.
 */
#include "core/DataManager.h"

#include "core/Constants.h"
#include "core/CustomTimer.h"
#include "core/EventManager.h"
#include "core/IGameManager.h"
#include "core/IRecordNeighbours.h"
#include "core/Logger.h"
#include "core/MenuViews.h"
#include "core/RoomManager.h"
#include "core/Utility.h"
#include "engine/json/JsonUtility.h"
#include "engine/math/Random.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/routine/Routine.h"
#include "engine/routine/Waits.h"
#include "inventory/records/ChestSystemData.h"
#include "progression/records/TaskEventHandler.h"

namespace Kovra::Verivi {

namespace {

using Engine::PlayerPrefs;
using DailyTaskSystem::TaskEventHandler;
using DailyTaskSystem::TaskType;

// Reads a record stored in the engine form. A text that cannot be read must not stop start-up:
// it is kept beside the key for diagnosis and the default record is used.
template <class T>
T ReadStoredRecord(std::string_view key, const std::string& text, const T& fallback) {
    T record{};
    // Parsing goes into a fresh record, so a text that fails halfway leaves none of its values in
    // the result.
    if (Engine::JsonUtility::FromJsonOverwrite(text, record)) return record;
    Logger::LogError("DataManager: the stored " + std::string(key) + " cannot be read; the default is used");
    // The next save of this record writes over the key itself; this second key is what still holds
    // the bad text after that.
    PlayerPrefs::SetString(std::string(key) + std::string(DataManager::UNREADABLE_SUFFIX), text);
    return fallback;
}

// Switches are stored as 0 or 1. A stored number other than 1 reads as off; defaultValue counts
// only while the key is missing.
bool IsOne(std::string_view key, int defaultValue) { return PlayerPrefs::GetInt(key, defaultValue) == 1; }

}  // namespace

void DataManager::Awake() {
    // The first instance to wake stays the shared one; a second one does not replace it.
    if (!Instance) Instance = Engine::Ref<DataManager>(this);
}

void DataManager::OnDestroy() {
    // The check lets a duplicate be destroyed without clearing the reference to the instance still
    // in use.
    if (Instance.get() == this) Instance = {};
}

std::string DataManager::RevaroPlayerDataText() const {
    // A missing key yields the default record as text, so LoadPlayerData parses a new player and a
    // returning one in the same way.
    return PlayerPrefs::GetString(Constants::PLAYER_DATA_PREFS, Engine::JsonUtility::ToJson(defaultRevaroPlayerData));
}
void DataManager::RevaroPlayerDataText(std::string_view text) { PlayerPrefs::SetString(Constants::PLAYER_DATA_PREFS, text); }

std::string DataManager::PlayerProfileData() const {
    return PlayerPrefs::GetString(Constants::PLAYER_PROFILE_DATA_PREFS, Engine::JsonUtility::ToJson(PlayerData{}));
}
void DataManager::PlayerProfileData(std::string_view text) {
    PlayerPrefs::SetString(Constants::PLAYER_PROFILE_DATA_PREFS, text);
}

std::string DataManager::TutorialStateDataText() const {
    return PlayerPrefs::GetString(Constants::TUTORIAL_STATE_DATA_PREFS, Engine::JsonUtility::ToJson(TutorialStateData{}));
}
void DataManager::TutorialStateDataText(std::string_view text) {
    PlayerPrefs::SetString(Constants::TUTORIAL_STATE_DATA_PREFS, text);
}

std::string DataManager::ChestSystemData() const {
    // This default is made with Utility::SerializeObject, not with JsonUtility as for the three
    // records above, so code that parses the text must use the matching form.
    return PlayerPrefs::GetString(Constants::CHEST_SYSTEM_DATA_PREFS,
                                  Utility::SerializeObject(ChestSystem::ChestSystemData{}));
}
void DataManager::ChestSystemData(std::string_view text) { PlayerPrefs::SetString(Constants::CHEST_SYSTEM_DATA_PREFS, text); }

std::string DataManager::RoomName() const { return PlayerPrefs::GetString(ROOM_NAME); }
void DataManager::RoomName(std::string_view name) { PlayerPrefs::SetString(ROOM_NAME, name); }
std::string DataManager::UserId() const { return PlayerPrefs::GetString(USER_ID); }
void DataManager::UserId(std::string_view id) { PlayerPrefs::SetString(USER_ID, id); }
// -1 stands for no stored player id; ClearMultiplayerGameSavedData writes the same value, so a
// cleared id and a missing one read alike.
int DataManager::LocalPlayerId() const { return PlayerPrefs::GetInt(LOCAL_PLAYER_ID, -1); }
void DataManager::LocalPlayerId(int id) { PlayerPrefs::SetInt(LOCAL_PLAYER_ID, id); }
std::string DataManager::BotGameData() const { return PlayerPrefs::GetString(BOT_GAME_DATA); }
void DataManager::BotGameData(std::string_view text) { PlayerPrefs::SetString(BOT_GAME_DATA, text); }
std::string DataManager::OfflineGameRejoinData() const { return PlayerPrefs::GetString(OFFLINE_GAME_REJOIN_DATA); }
void DataManager::OfflineGameRejoinData(std::string_view text) { PlayerPrefs::SetString(OFFLINE_GAME_REJOIN_DATA, text); }
std::string DataManager::LastUsedAimAssistTime() const { return PlayerPrefs::GetString(LAST_USED_AIM_ASSIST_TIME); }
void DataManager::LastUsedAimAssistTime(std::string_view text) { PlayerPrefs::SetString(LAST_USED_AIM_ASSIST_TIME, text); }
// Without a stored value aim assist is off, while opponent chat and tap-to-place start on.
bool DataManager::IsAimAssistOn() const { return IsOne(AIM_ASSIST_STATE, 0); }
void DataManager::IsAimAssistOn(bool on) { PlayerPrefs::SetInt(AIM_ASSIST_STATE, on ? 1 : 0); }
// Until a cost is stored this follows aimAssistBaseCost, which is 0 until it is set, so the base
// cost has to be filled in before the first read.
int DataManager::LastAimAssistCost() const { return PlayerPrefs::GetInt(AIM_ASSIST_COST, aimAssistBaseCost); }
void DataManager::LastAimAssistCost(int cost) { PlayerPrefs::SetInt(AIM_ASSIST_COST, cost); }
bool DataManager::CanShowOpponentChat() const { return IsOne(CHAT, 1); }
void DataManager::CanShowOpponentChat(bool on) { PlayerPrefs::SetInt(CHAT, on ? 1 : 0); }
bool DataManager::TapToPlaceStriker() const { return IsOne(TAP_TO_PLACE_STRIKER, 1); }
void DataManager::TapToPlaceStriker(bool on) { PlayerPrefs::SetInt(TAP_TO_PLACE_STRIKER, on ? 1 : 0); }

std::optional<RoomModel> DataManager::currentSelectedRoom() {
    if (_roomModel) return _roomModel;
    const std::string stored = PlayerPrefs::GetString(CURRENT_SELECTED_ROOM);
    if (!stored.empty()) {
        if (auto room = Utility::DeserializeObject<RoomModel>(stored)) {
            _roomModel = std::move(room);
            return _roomModel;
        }
        Logger::LogError("DataManager: the stored selected room cannot be read; room 0 is used");
        // The bad text also stays under its own key and nothing is cached, so later calls take
        // this path again until a room is selected.
        PlayerPrefs::SetString(std::string(CURRENT_SELECTED_ROOM) + std::string(UNREADABLE_SUFFIX), stored);
    }
    auto* rooms = RoomManager::Instance.get();
    // Room 0 is looked up afresh on each such call. The result is empty when there is no
    // RoomManager or it has no room 0, so callers must check it.
    const RoomModel* first = rooms != nullptr ? rooms->GetRoomModel(0) : nullptr;
    if (first == nullptr) return std::nullopt;
    return *first;
}

void DataManager::currentSelectedRoom(const RoomModel& room) {
    // Memory and store change together; the getter prefers the cached room and would otherwise
    // miss a newly stored one.
    _roomModel = room;
    PlayerPrefs::SetString(CURRENT_SELECTED_ROOM, Utility::SerializeObject(room));
}

// Each step replaces its whole record, so changes in memory that were not saved before this call
// are lost.
void DataManager::LoadData() {
    LoadPlayerData();
    LoadPlayerProfileData();
    LoadTutorialsData();
}

void DataManager::LoadPlayerData() {
    revaroPlayerData = ReadStoredRecord(Constants::PLAYER_DATA_PREFS, RevaroPlayerDataText(), defaultRevaroPlayerData);
    // The inventory is a JSON text nested inside the progress record. The default filled in here
    // reaches the store with the next SavePlayerData.
    if (revaroPlayerData.inventoryData.empty()) revaroPlayerData.inventoryData = Engine::JsonUtility::ToJson(defaultInventoryData);
}

void DataManager::LoadPlayerProfileData() {
    playerData = ReadStoredRecord(Constants::PLAYER_PROFILE_DATA_PREFS, PlayerProfileData(), PlayerData{});
    const IPlayerAccount* account = IPlayerAccount::Instance.get();
    // The id always comes from the current account, replacing the stored one; without an account
    // it becomes empty.
    playerData.userId = account != nullptr ? account->PlayFabId() : std::string();
    // A name is chosen only while none is stored. Saving it at once keeps a guest's random number
    // the same on the next start.
    if (playerData.playerName.empty()) {
        if (account != nullptr && account->IsSocialLoggedIn()) {
            playerData.playerName = account->SocialUserName();
        } else {
            playerData.playerName = "Guest" + std::to_string(Engine::Random::Range(1111, 9999));
        }
        SavePlayerProfileData();
    }
}

void DataManager::LoadTutorialsData() {
    tutorialStateData = ReadStoredRecord(Constants::TUTORIAL_STATE_DATA_PREFS, TutorialStateDataText(), TutorialStateData{});
    // Older versions kept each flag under a key of its own; they are only ever read.
    struct Legacy {
        std::string_view key;
        // A pointer to member lets one loop set a different field for each old key.
        int TutorialStateData::*flag;
    };
    static constexpr Legacy legacy[] = {
        {"TutorialState", &TutorialStateData::tutorialState},
        {"MultiplierTutorialState", &TutorialStateData::multiplierTutorialState},
        {"ChestTutorial", &TutorialStateData::chestTutorial},
        {"IsFirstWinChestClaimed", &TutorialStateData::isFirstWinChestClaimed},
        {"CricketBattingTutorialPlayed", &TutorialStateData::cricketBattingTutorialPlayed},
        {"CricketBowlingTutorialPlayed", &TutorialStateData::cricketBowlingTutorialPlayed},
    };
    for (const auto& old : legacy) {
        // An old key can only turn a flag on: a stored 1 sets it, while 0 or a missing key leaves
        // the value from the record alone. The merged flags are not written here but go out with
        // the next SaveTutorialsData.
        if (PlayerPrefs::GetInt(old.key, 0) == 1) tutorialStateData.*old.flag = 1;
    }
}

void DataManager::SavePlayerData() {
    // Inside a reward the call is dropped, not queued, because the outermost ApplyReward saves
    // once its depth is back to 0.
    if (rewardDepth_ > 0) return;
    RevaroPlayerDataText(Engine::JsonUtility::ToJson(revaroPlayerData));
    ++playerDataSaves_;
}

void DataManager::SavePlayerProfileData() { PlayerProfileData(Engine::JsonUtility::ToJson(playerData)); }
void DataManager::SaveTutorialsData() { TutorialStateDataText(Engine::JsonUtility::ToJson(tutorialStateData)); }

// The two entry points differ for three kinds. General raises the gems event, claims chests as ad
// pass chests and adds jackpot tickets as tickets; Any raises no gems event, claims a chest with
// the reward's roomId and adds the ticket amount to coins.
void DataManager::AddReward(const RewardData& reward) { ApplyReward(reward, Route::General); }
void DataManager::AddAnyReward(const RewardData& reward) { ApplyReward(reward, Route::Any); }

namespace {

// The kinds the player's progress record keeps itself; every other kind belongs to a neighbour.
bool KeptByRecords(RewardType type) {
    // This list has to match the named cases in ApplyReward that change revaroPlayerData directly.
    // A kind missing here would be logged as having no receiver although it was applied.
    switch (type) {
        case RewardType::COINS:
        case RewardType::GEMS:
        case RewardType::SUPER_AIM:
        case RewardType::NO_ADS:
        case RewardType::Jackpot_Ticket: return true;
        default: return false;
    }
}

}  // namespace

void DataManager::ApplyReward(const RewardData& reward, Route route) {
    // A grant that hands out further grants (a chest's cards) still ends in one event and one save.
    ++rewardDepth_;
    // The amount may be negative, which is how coins and gems are spent.
    const int a = reward.amountOfReward;
    const auto chestType = [&] {
        switch (reward.typeOfReward) {
            case RewardType::BRONZE: return ChestSystem::ChestType::BRONZE;
            case RewardType::SILVER: return ChestSystem::ChestType::SILVER;
            // Only the three chest cases call this, so the default stands for GOLD.
            default: return ChestSystem::ChestType::GOLD;
        }
    };
    IRecordNeighbours* neighbours = IRecordNeighbours::Instance.get();
    // The reward is not held for later: its case below skips the null neighbour, and the event and
    // save still follow.
    if (neighbours == nullptr && !KeptByRecords(reward.typeOfReward))
        Logger::LogError("DataManager: no receiver for a reward of type " + std::to_string(static_cast<int>(reward.typeOfReward)));
    switch (reward.typeOfReward) {
        case RewardType::COINS:
            revaroPlayerData.coins += a;
            // Task progress counts upwards, so the sign is turned: an amount of -50 lowers coins
            // by 50 and reports 50 spent. An amount of 0 reports nothing.
            if (a < 0) TaskEventHandler::RaiseProgressEvent(TaskType::SPEND_COINS, -a);
            if (a > 0) TaskEventHandler::RaiseProgressEvent(TaskType::EarnCoin, a);
            break;
        case RewardType::GEMS:
            revaroPlayerData.gems += a;
            if (route == Route::General) EventManager::RaiseOnGemsUpdated();
            if (a < 0) TaskEventHandler::RaiseProgressEvent(TaskType::SPEND_GEMS, -a);
            break;
        case RewardType::STRIKER_CARDS:
        case RewardType::PUCK_CARDS:
            if (neighbours != nullptr) neighbours->AddCards(reward);
            break;
        case RewardType::BRONZE:
        case RewardType::SILVER:
        case RewardType::GOLD:
            if (neighbours == nullptr) break;
            if (route == Route::General) {
                neighbours->ClaimAdPassChest(chestType());
            } else {
                neighbours->ClaimChest(chestType(), reward.roomId);
            }
            break;
        case RewardType::STRIKER:
        case RewardType::PUCK:
            if (neighbours != nullptr) neighbours->AddEquipment(reward);
            break;
        case RewardType::SUPER_AIM:
            revaroPlayerData.aimAssists += a;
            break;
        case RewardType::NO_ADS:
            revaroPlayerData.noAdsPurchased = true;
            break;
        case RewardType::Free_Lucky_Strike:
            if (neighbours != nullptr) neighbours->AddFreeStrikes(a);
            break;
        case RewardType::Gold_Lucky_Strike:
            if (neighbours != nullptr) neighbours->AddGoldenStrikes(a);
            break;
        case RewardType::Jackpot_Ticket:
            if (route == Route::General) revaroPlayerData.jackpotTickets += a; else revaroPlayerData.coins += a;
            break;
        case RewardType::Avatar:
            if (neighbours != nullptr) neighbours->OnAvatarUnlocked("Avatar" + std::to_string(reward.inventoryRewardId));
            break;
        case RewardType::Frame:
            if (neighbours != nullptr) neighbours->OnFrameUnlocked("Frame" + std::to_string(reward.inventoryRewardId));
            break;
        case RewardType::Emote:
            if (neighbours != nullptr) neighbours->OnEmoteUnlocked("Emote" + std::to_string(reward.inventoryRewardId));
            break;
        default:
            // A kind with no case of its own is paid out in coins, without task progress.
            revaroPlayerData.coins += a;
            break;
    }
    // For a chest that grants two card rewards the depth goes 1, 2, 1, 2, 1, 0, and only the last
    // step gets past this line.
    if (--rewardDepth_ > 0) return;
    // The event comes before the save, so changes that listeners make to the progress record
    // during it are part of the same write. The depth is already 0 here, so a save requested by a
    // listener is carried out.
    EventManager::RaiseOnUpdatePlayerData();
    SavePlayerData();
}

void DataManager::StartServerTimeCoroutine() {
    // Stopping the old routine first keeps two tickers from both raising the count each second.
    ticker_.Stop();
    ticks = 0;
    ticker_ = StartCoroutine(Ticker());
}

Engine::Routine DataManager::Ticker() {
    while (true) {
        // Real time is used so that a changed or stopped game time scale does not slow the count.
        co_await Engine::WaitForSecondsRealtime{1.0f};
        // Counting before raising makes the first event after a start carry 1.
        ++ticks;
        EventManager::RaiseOnTimeTick(ticks);
    }
}

void DataManager::OnApplicationPause(bool paused) {
    if (paused) {
        pauseTickTime = CustomTimer::GetCurrentSystemTickTime();
        return;
    }
    // The count covers the time spent in the background; the next tick carries it.
    ticks += static_cast<int>(CustomTimer::GetCurrentSystemTickTime() - pauseTickTime);
}

bool DataManager::CheckForXPLevelUp() {
    const IRecordNeighbours* neighbours = IRecordNeighbours::Instance.get();
    if (neighbours != nullptr && neighbours->IsOnboardingShown()) return false;
    const IHomeRoot* home = IHomeRoot::Instance.get();
    // The level-up screen waits while the home screen is shown and the first win chest is ready
    // but unclaimed.
    if (tutorialStateData.isFirstWinChestClaimed == 0 && neighbours != nullptr && neighbours->CanClaimWinChest() &&
        home != nullptr && home->IsShown()) {
        return false;
    }
    // Levels are shown one per call: with 3 shown and level 5 reached, two calls show 4 and 5, and
    // the third returns false.
    if (revaroPlayerData.previousXpLevel >= revaroPlayerData.xpLevel) return false;
    ++revaroPlayerData.previousXpLevel;
    // The level counts as shown even when no view exists. The gems are only passed to the view;
    // this method does not add them to the balance.
    if (auto* view = LevelUpView::Instance.get()) view->ShowView(revaroPlayerData.previousXpLevel, LEVEL_UP_GEMS);
    SavePlayerData();
    return true;
}

bool DataManager::CanShowNoAds() const {
    const IRecordNeighbours* neighbours = IRecordNeighbours::Instance.get();
    // With no neighbours to ask about interstitials the answer is false.
    return !revaroPlayerData.noAdsPurchased && revaroPlayerData.totalGames >= noOfGamesToShowNoAds && neighbours != nullptr &&
           neighbours->CanShowInterstitial();
}

bool DataManager::CanShowNoAdsPopup() const {
    // A configured count of 0 would divide by zero; it means the offer is never made.
    if (noOfGamesToShowNoAds <= 0) return false;
    // With a setting of 5, 10 games give true and 12 give false; 0 games also give true.
    return revaroPlayerData.totalGames % noOfGamesToShowNoAds == 0;
}

void DataManager::ClearMultiplayerGameSavedData() {
    RoomName("");
    UserId("");
    LocalPlayerId(-1);
    // Without the room name the secret opens nothing, but it is still a credential: it goes with it.
    Engine::PlayerPrefs::DeleteKey(ROOM_REJOIN_SECRET);
}

bool DataManager::AreCricketTutorialsPending() const {
    const IGameManager* game = IGameManager::Instance.get();
    // Without a game manager, or in another game, nothing counts as pending, whatever the flags
    // say.
    if (game == nullptr || game->CurrentVeriviGame() != VeriviGame::CRICKET) return false;
    return tutorialStateData.AreCricketTutorialsPending();
}

// Reads the given key straight from the store, so a flag set only in tutorialStateData is not seen
// here.
bool DataManager::IsTutorialDone(std::string_view key) { return PlayerPrefs::GetInt(key, 0) == 1; }

}  // namespace Kovra::Verivi
