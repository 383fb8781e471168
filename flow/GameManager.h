#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "board/match/IMatchHost.h"
#include "board/match/ShotPositionData.h"
#include "board/match/TrajectoryData.h"
#include "core/Constants.h"
#include "core/CricketCoinType.h"
#include "core/GameState.h"
#include "core/IGameManager.h"
#include "core/MatchMode.h"
#include "core/RoomModel.h"
#include "core/Utility.h"
#include "core/VeriviGame.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/routine/Routine.h"
#include "engine/scene/SceneManager.h"
#include "online/IOnlineMatchHost.h"
#include "rules/RejoinGameData.h"

namespace Kovra::Verivi {

class BaseVeriviGame;
class BaseGameMode;
class OfflineAIGameMode;
class PlayerTeam;

// The only way into and out of a match: holds the game mode and rule variant in play, loads the
// scenes behind the shared loading bar, launches each kind of match, charges the room's entry fee,
// reports match starts, and can end a running match for one side. One object for the whole run,
// kept alive across scene loads.
//
// The mode and variant objects also live for the whole run (the scene-object factory makes them
// on this component's object), so the plain pointers below never dangle. The settings of the coming
// match are those of IGameManager, which every layer below reads; the board reaches the mode and
// variant in play through IMatchHost.
class GameManager : public Engine::Component, public IGameManager, public IMatchHost, public IOnlineMatchHost {
public:
    static inline Engine::Ref<GameManager> Instance;

    // The mode in play, or null.
    BaseGameMode* currentGameMode = nullptr;
    // Two players on one phone, against the computer, and in a realtime room; null until made.
    BaseGameMode* offlineGameMode = nullptr;
    OfflineAIGameMode* offlineAIGameMode = nullptr;
    BaseGameMode* onlineGameMode = nullptr;

    // The selected rule variant, or null.
    BaseVeriviGame* currentVeriviGame = nullptr;
    // One object per variant; null until made.
    BaseVeriviGame* blackAndWhiteVeriviGame = nullptr;
    BaseVeriviGame* discPoolVeriviGame = nullptr;
    BaseVeriviGame* freeStyleVeriviGame = nullptr;
    BaseVeriviGame* cricketVeriviGame = nullptr;
    BaseVeriviGame* cricketStyleVeriviGame = nullptr;

    // The last shot's trajectory, for the online shot messages and the match snapshot.
    TrajectoryData currentTrajectoryData;

    // Scene loading. Each starts a loader routine on this component.
    void LoadScene(const std::string& sceneName, std::function<void()> onLoaded, bool showFading);
    void LoadUIScene() override;
    void LoadUIScene(std::function<void()> onLoaded) override;
    void LoadUIScene(bool closingSteps);
    void StartTutorial();
    // Waits `waitTime` seconds of game time, then runs `actionToCall`; start it on any component.
    static Engine::Routine WaitAndCall(float waitTime, std::function<void()> actionToCall);

    // Launches: two players on one phone.
    void StartOfflineGame() override;
    void StartOfflineFreeStyleGame(int coinCount) override;
    // The same-phone launch once the variant and puck count are chosen; the developer launch takes
    // it for the variants the menus start only online, and a cricket rematch to stay cricket.
    void LoadOfflineGameplay() override;
    // Against the computer; the bot mode's kind decides whether the match looks online. The flag
    // form keeps the variant already chosen (the flag itself changes nothing).
    void StartOfflineAIGame() override;
    void StartOfflineAIGame(bool flag) override;
    void StartOfflineAIFreeStyleGame(int coinCount) override;
    // The bot start once the match scene is there.
    void StartOfflineAIGameAfterSceneLoaded();
    // The match scene of a realtime room match or a rejoin; the bar closes only with canHideLoading.
    void LoadGameplaySceneForOnline(std::function<void()> onLoaded, bool canHideLoading) override;
    // Starts a realtime room match once every player object exists.
    void StartGame() override;
    // The online mode becomes current with its count at 0, and the variant for the value with its
    // count at 0; a value outside the five keeps the variant.
    void SetOnlineGameType(VeriviGame veriviGame) override;
    void SetFriendlyMatchData(VeriviGame veriviGame, int roomId) override;
    // The matchmaking screen's start of a room match in the selected variant and room: a friend's
    // room when the match mode says so, else a random match that falls back to the computer.
    void FindOnlineMatch();
    // A friend's room by the code the player typed.
    void JoinFriendRoom(const std::string& code);
    // Runs the home page's button of that variant.
    void OpenRoomSelectionScreen(VeriviGame veriviGame);

    // The running match's snapshot the realtime room keeps ("ReconnectionDataKey"); none outside a
    // room, before it is written, or when its text is not the record. The second form reads it as
    // the given snapshot type (the cricket variants' longer record).
    std::optional<RejoinGameData> GetGamePlayStateData() const;
    template <class Snapshot>
    std::optional<Snapshot> GetGamePlayStateData() const;
    // A room match resumed from the room's snapshot: the online mode and the snapshot's variant
    // become current and the variant restores it.
    void RejoinOnlineGame(const RejoinGameData& rejoinGameData);
    // The board after a shot, kept by the room ("ShotDataKey"); only in a realtime room match.
    void SaveShotData(const ShotPositionData& shotPositionData);
    std::optional<ShotPositionData> GetShotData() const;

    // The match start report to analytics and daily tasks; only for online-looking matches.
    void FireEventForGameStart();

    // Forgets the match.
    void Reset() override;
    void ShowMessageBox(const std::string& title, const std::string& message, std::function<void()> onOk) override;
    bool MakeComputerMatchCurrent(VeriviGame variant) override;

    bool IsFakeOnlineGame() const override;
    bool IsPureOnlineGame() const override;
    bool IsLocalGame() const override;
    int GetExpectedMaxPlayersForOnlineMatch() const { return 2; }
    int GetNumberOfPlayers() const { return 2; }

    std::optional<RoomModel> CurrentSelectedRoom() const override;
    void CurrentSelectedRoom(const RoomModel& room);
    // The selected room's id is at least that of the room so named; false when no room has the name.
    bool IsRoomBiggerOrEqualToThisRoom(std::string_view roomName) const;

    // Ending a running match; each does nothing outside GAMEPLAY.
    void ForceWin();
    void ForceLost();
    void ForceWinForAI() override;

    // Switches the engine's log output off.
    void SetLogs();

    std::optional<VeriviGame> CurrentVeriviGame() const override;
    Engine::Component& RoutineHost() override { return *this; }

    // IMatchHost
    IMatchMode* CurrentMode() const override;
    IMatchVariant* CurrentVariant() const override;
    IMatchVariant* VariantOf(VeriviGame type) const override;
    TrajectoryData& CurrentTrajectoryData() override { return currentTrajectoryData; }

    // IOnlineMatchHost
    void StartFakeAIGame() override;
    void ShowMessage(const std::string& title, const std::string& message) override;
    void CancelMatch(const std::string& reason) override;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    std::optional<Engine::Binding<IGameManager>::Scope> managerBinding_;
    std::optional<Engine::Binding<IMatchHost>::Scope> hostBinding_;
    std::optional<Engine::Binding<IOnlineMatchHost>::Scope> onlineBinding_;
    // Forward fade: start the bar and wait; closing steps: 50 and 60 % around the loaded scene and
    // 100 % after onLoaded.
    Engine::Routine LoadSceneWithFading(std::string sceneName, std::function<void()> onLoaded, bool forwardFade,
                                        bool closingSteps);
    // 50 and 70 % around the loaded scene, then onLoaded, then `wait` seconds of game time, then
    // 100 % when showFading.
    Engine::Routine LoadSceneWithSettling(std::string sceneName, std::function<void()> onLoaded, bool showFading,
                                          float wait);
    void OnSceneLoaded(Engine::Scene scene);
    // The text of the realtime room's property `key`; none outside a room or without it.
    static std::optional<std::string> RoomText(std::string_view key);
    // The variant's points target for the match's puck count.
    void ModeSelect(BaseVeriviGame* variant);
    // Takes the selected room's entry fee.
    void ChargeEntryFee();
};

template <class Snapshot>
std::optional<Snapshot> GameManager::GetGamePlayStateData() const {
    const std::optional<std::string> text = RoomText(Constants::ReconnectionDataKey);
    if (!text) return std::nullopt;
    return Utility::DeserializeObject<Snapshot>(*text);
}

}  // namespace Kovra::Verivi
