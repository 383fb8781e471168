#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/CricketCoinType.h"
#include "core/GameState.h"
#include "core/IGameManager.h"
#include "core/MatchMode.h"
#include "core/RoomModel.h"
#include "core/VeriviGame.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/routine/Routine.h"
#include "engine/scene/SceneManager.h"
#include "online/TrajectoryData.h"

namespace Kovra::Verivi {

class BaseVeriviGame;
class BaseGameMode;
class OfflineAIGameMode;
class PlayerTeam;

// The members of the game modes and rule variants that the scene flow calls besides their virtual
// operations. They are defined in the rules library, which builds on this one and is not linked
// here, so the scene-object factory that makes the modes and variants fills these in. An empty
// call does nothing (a run without the rules, such as the board's tests).
struct RuleCalls {
    std::function<void(BaseGameMode&)> OnBackToHome;
    std::function<void(BaseGameMode&)> StopTimer;
    std::function<PlayerTeam*(BaseGameMode&, const PlayerTeam*)> GetOpponentTeam;
    std::function<void(BaseVeriviGame&)> StartNextTurn;
    // The points target for `GameManager.coinCount`; only free style and cricket style have one.
    std::function<void(BaseVeriviGame&)> OnModeSelect;
};

// The only way into and out of a match: holds the game mode and rule variant in play, loads the
// scenes behind the shared loading bar, launches each kind of match, charges the room's entry fee,
// reports match starts, and can end a running match for one side. One object for the whole run,
// kept alive across scene loads.
//
// The mode and variant objects also live for the whole run (the scene-object factory makes them
// on this component's object), so the plain pointers below never dangle. This library does not
// link the rules: it calls the modes and variants through their bases' virtual operations
// (StartGame, EndGame, OnTurnEnd) and through `ruleCalls`, and reads their fields.
class GameManager : public Engine::Component, public IGameManager {
public:
    static inline Engine::Ref<GameManager> Instance;
    static inline RuleCalls ruleCalls;

    GameState gameState = GameState::NONE;
    MatchMode matchMode = MatchMode::NORMAL;
    // Pucks per side in the coming match.
    int coinCount = 9;
    // Shots per innings in a cricket match.
    int shotsCount = 0;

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

    bool isGameOver = false;
    // The player chose to play without the network; connection checks pause meanwhile.
    bool isOfflineGame = false;
    // False once the connection checks have failed.
    bool isConnectedToInternet = true;
    // The last shot's trajectory, for the online shot messages and the match snapshot.
    TrajectoryData currentTrajectoryData;
    // The first-match onboarding is running.
    bool isFirstGame = false;
    // Points of each puck in a points race, refilled by GetRandomPointsList.
    std::vector<int> pointsList;
    // The cricket coin values of the coming match, by puck id. Kept as one list object for the
    // whole run: editors hold on to it, so a new set of values replaces its contents.
    std::vector<CricketCoinType> cricketCoinTypes;

    const std::vector<CricketCoinType>& CricketCoinTypes() const { return cricketCoinTypes; }
    void CricketCoinTypes(const std::vector<CricketCoinType>& types);

    // Scene loading. Each starts a loader routine on this component.
    void LoadScene(const std::string& sceneName, std::function<void()> onLoaded, bool showFading);
    void LoadUIScene();
    void LoadUIScene(std::function<void()> onLoaded);
    void LoadUIScene(bool closingSteps);
    void StartTutorial();
    // Waits `waitTime` seconds of game time, then runs `actionToCall`; start it on any component.
    static Engine::Routine WaitAndCall(float waitTime, std::function<void()> actionToCall);

    // Launches: two players on one phone.
    void StartOfflineGame();
    void StartOfflineFreeStyleGame(int coinCount);
    // The same-phone launch once the variant and puck count are chosen; the developer launch takes
    // it for the variants the menus start only online.
    void LoadOfflineGameplay();
    // Against the computer; the bot mode's kind decides whether the match looks online. The flag
    // form keeps the variant already chosen (the flag itself changes nothing).
    void StartOfflineAIGame();
    void StartOfflineAIGame(bool flag);
    void StartOfflineAIFreeStyleGame(int coinCount);
    // The bot start once the match scene is there.
    void StartOfflineAIGameAfterSceneLoaded();
    // The match scene of a realtime room match or a rejoin; the bar closes only with canHideLoading.
    void LoadGameplaySceneForOnline(std::function<void()> onLoaded, bool canHideLoading);
    // Starts a realtime room match once every player object exists.
    void StartGame();
    // The online mode becomes current with its count at 0, and the variant for the value with its
    // count at 0; a value outside the five keeps the variant.
    void SetOnlineGameType(VeriviGame veriviGame);
    void SetFriendlyMatchData(VeriviGame veriviGame, int roomId);
    // Runs the home page's button of that variant.
    void OpenRoomSelectionScreen(VeriviGame veriviGame);

    // The match start report to analytics and daily tasks; only for online-looking matches.
    void FireEventForGameStart();

    // Refills `pointsList` with 1, 2, 3, 1, ... for `coinCount` pucks, shuffled.
    std::vector<int>& GetRandomPointsList();
    // Forgets the match.
    void Reset();

    // A bot shown as an online opponent.
    bool IsFakeOnlineGame() const;
    // A realtime room match.
    bool IsPureOnlineGame() const;
    bool IsOnlineGame() const { return IsFakeOnlineGame() || IsPureOnlineGame(); }
    bool IsLocalGame() const;
    int GetExpectedMaxPlayersForOnlineMatch() const { return 2; }
    int GetNumberOfPlayers() const { return 2; }
    void SetDefaultCoinCount() { coinCount = 9; }

    // The selected room, the same value the player records keep; none without records or rooms.
    std::optional<RoomModel> CurrentSelectedRoom() const;
    void CurrentSelectedRoom(const RoomModel& room);
    // The selected room's id is at least that of the room so named; false when no room has the name.
    bool IsRoomBiggerOrEqualToThisRoom(std::string_view roomName) const;

    // Ending a running match; each does nothing outside GAMEPLAY.
    void ForceWin();
    void ForceLost();
    void ForceWinForAI();

    // Switches the engine's log output off.
    void SetLogs();

    std::optional<VeriviGame> CurrentVeriviGame() const override;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    // Forward fade: start the bar and wait; closing steps: 50 and 60 % around the loaded scene and
    // 100 % after onLoaded.
    Engine::Routine LoadSceneWithFading(std::string sceneName, std::function<void()> onLoaded, bool forwardFade,
                                        bool closingSteps);
    // 50 and 70 % around the loaded scene, then onLoaded, then `wait` seconds of game time, then
    // 100 % when showFading.
    Engine::Routine LoadSceneWithSettling(std::string sceneName, std::function<void()> onLoaded, bool showFading,
                                          float wait);
    void OnSceneLoaded(Engine::Scene scene);
    // The variant's points target for the match's puck count.
    void ModeSelect(BaseVeriviGame* variant);
    // Takes the selected room's entry fee.
    void ChargeEntryFee();
};

}  // namespace Kovra::Verivi
