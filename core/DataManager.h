#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "core/ExperienceConfig.h"
#include "core/PlayerData.h"
#include "core/RevaroPlayerData.h"
#include "core/RewardData.h"
#include "core/RoomModel.h"
#include "core/VeriviGame.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/routine/RoutineCore.h"
#include "inventory/records/InventoryPlayerData.h"

namespace Kovra::Verivi {

class ChatData;  // the quick-chat and emote tables; the in-game interface defines them

// The player's records while the application runs and their copies in the settings store; the
// one-second ticker; rewards; the level-up and no-ads checks. Main thread only.
class DataManager : public Engine::Component {
public:
    static inline Engine::Ref<DataManager> Instance;

    // Stored keys this class owns.
    static constexpr std::string_view CURRENT_SELECTED_ROOM = "CurrentSelectedRoom";
    static constexpr std::string_view ROOM_NAME = "RoomNamePrefsKey";
    static constexpr std::string_view USER_ID = "UserId";
    static constexpr std::string_view LOCAL_PLAYER_ID = "LocalPlayerIdPrefsKey";
    // The seat's rejoin secret, kept beside the room name by the room client and cleared with it.
    static constexpr std::string_view ROOM_REJOIN_SECRET = "RoomRejoinSecretPrefsKey";
    static constexpr std::string_view BOT_GAME_DATA = "BotGameData";
    static constexpr std::string_view OFFLINE_GAME_REJOIN_DATA = "OfflineGameRejoinData";
    static constexpr std::string_view AIM_ASSIST_STATE = "AimAssistState";
    static constexpr std::string_view AIM_ASSIST_COST = "AimAssistCost";
    static constexpr std::string_view LAST_USED_AIM_ASSIST_TIME = "LastUsedAimAssistTime";
    static constexpr std::string_view CHAT = "Chat";
    static constexpr std::string_view TAP_TO_PLACE_STRIKER = "TapToPlaceStriker";
    // A stored text that cannot be read is kept under its key with this ending, for diagnosis.
    static constexpr std::string_view UNREADABLE_SUFFIX = ".unreadable";
    // Gems that come with each level-up screen.
    static constexpr int LEVEL_UP_GEMS = 10;

    ExperienceConfig xpData;
    // The quick-chat catalogue and the player's recent order, made by the match chat the first time
    // it is needed and kept for the run.
    std::shared_ptr<ChatData> chatData;
    PlayerData playerData;
    RevaroPlayerData revaroPlayerData;
    Orlek::Verivi::InventorySystem::InventoryPlayerData defaultInventoryData;
    TutorialStateData tutorialStateData;
    RevaroPlayerData defaultRevaroPlayerData;
    VeriviGame firstVeriviGame = VeriviGame::BLACK_AND_WHITE;
    bool forceFirstMatch = false;
    // Games between offers to remove adverts; 0 or less never offers.
    int noOfGamesToShowNoAds = 5;
    std::optional<RoomModel> _roomModel;
    // Boot-clock seconds when the application was last paused.
    std::int64_t pauseTickTime = 0;
    // Seconds counted since the ticker last started.
    int ticks = 0;
    // The price of the first aim assist, from the aim-assist data.
    int aimAssistBaseCost = 0;

    // Stored texts; a read gives the default of a missing key.
    std::string RevaroPlayerDataText() const;
    void RevaroPlayerDataText(std::string_view text);
    std::string PlayerProfileData() const;
    void PlayerProfileData(std::string_view text);
    std::string TutorialStateDataText() const;
    void TutorialStateDataText(std::string_view text);
    std::string ChestSystemData() const;
    void ChestSystemData(std::string_view text);
    std::string RoomName() const;
    void RoomName(std::string_view name);
    std::string UserId() const;
    void UserId(std::string_view id);
    int LocalPlayerId() const;
    void LocalPlayerId(int id);
    std::string BotGameData() const;
    void BotGameData(std::string_view text);
    std::string OfflineGameRejoinData() const;
    void OfflineGameRejoinData(std::string_view text);
    std::string LastUsedAimAssistTime() const;
    void LastUsedAimAssistTime(std::string_view text);
    bool IsAimAssistOn() const;
    void IsAimAssistOn(bool on);
    int LastAimAssistCost() const;
    void LastAimAssistCost(int cost);
    bool CanShowOpponentChat() const;
    void CanShowOpponentChat(bool on);
    bool TapToPlaceStriker() const;
    void TapToPlaceStriker(bool on);

    // The cached room, else the stored one (then cached), else room 0 of the table (not cached).
    std::optional<RoomModel> currentSelectedRoom();
    void currentSelectedRoom(const RoomModel& room);

    void LoadData();
    void LoadPlayerData();
    void LoadPlayerProfileData();
    void LoadTutorialsData();
    void SavePlayerData();
    void SavePlayerProfileData();
    void SaveTutorialsData();
    // Writes of the progress record so far; a reward call makes exactly one.
    int playerDataSaveCount() const { return playerDataSaves_; }

    void AddReward(const RewardData& reward);
    void AddAnyReward(const RewardData& reward);

    void StartServerTimeCoroutine();
    bool CheckForXPLevelUp();
    bool CanShowNoAds() const;
    bool CanShowNoAdsPopup() const;
    void ClearMultiplayerGameSavedData();
    bool IsFirstTime() const { return revaroPlayerData.totalGames == 0; }
    bool AreTutorialsComplete() const { return tutorialStateData.AreTutorialsComplete(); }
    bool AreCricketTutorialsPending() const;
    static bool IsTutorialDone(std::string_view key);

protected:
    void Awake() override;
    void OnDestroy() override;
    void OnApplicationPause(bool paused) override;

private:
    enum class Route { Any, General };
    void ApplyReward(const RewardData& reward, Route route);
    Engine::Routine Ticker();

    Engine::RoutineHandle ticker_;
    // Rewards being applied; saves and player-data events inside them wait for the outermost.
    int rewardDepth_ = 0;
    int playerDataSaves_ = 0;
};

}  // namespace Kovra::Verivi
