#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/CricketCoinType.h"
#include "core/GameState.h"
#include "core/MatchMode.h"
#include "core/RoomModel.h"
#include "core/VeriviGame.h"
#include "engine/object/Binding.h"

namespace Engine {
class Component;
}

namespace Kovra::Verivi {

// What every layer below the scene flow reads and asks of the scene flow's manager: the settings of
// the coming or running match, which launch it is, the scene loads back to the menus and the
// same-phone launches the menus start. The scene flow's manager is the one implementation; it binds
// itself here while it lives, and everything below reaches it only through `Instance`.
class IGameManager {
public:
    virtual ~IGameManager() = default;

    GameState gameState = GameState::NONE;
    MatchMode matchMode = MatchMode::NORMAL;
    // Pucks per side in the coming match.
    int coinCount = 9;
    // Shots per innings in a cricket match.
    int shotsCount = 0;
    bool isGameOver = false;
    // The player chose to play without the network; connection checks pause meanwhile.
    bool isOfflineGame = false;
    // False once the connection checks have failed.
    bool isConnectedToInternet = true;
    // The first-match onboarding is running.
    bool isFirstGame = false;
    // Points of each puck in a points race, refilled by GetRandomPointsList.
    std::vector<int> pointsList;
    // The cricket coin values of the coming match, by puck id. Kept as one list object for the
    // whole run: editors hold on to it, so a new set of values replaces its contents.
    std::vector<CricketCoinType> cricketCoinTypes;

    const std::vector<CricketCoinType>& CricketCoinTypes() const { return cricketCoinTypes; }
    void CricketCoinTypes(const std::vector<CricketCoinType>& types);
    // Refills `pointsList` with 1, 2, 3, 1, ... for `coinCount` pucks, shuffled.
    std::vector<int>& GetRandomPointsList();
    void SetDefaultCoinCount() { coinCount = 9; }

    // The variant in play or chosen for the next match; none before a variant is chosen.
    virtual std::optional<VeriviGame> CurrentVeriviGame() const = 0;
    // A bot shown as an online opponent.
    virtual bool IsFakeOnlineGame() const = 0;
    // A realtime room match.
    virtual bool IsPureOnlineGame() const = 0;
    bool IsOnlineGame() const { return IsFakeOnlineGame() || IsPureOnlineGame(); }
    virtual bool IsLocalGame() const = 0;
    // The selected room, the same value the player records keep; none without records or rooms.
    virtual std::optional<RoomModel> CurrentSelectedRoom() const = 0;

    // The menu scene behind the loading bar; `onLoaded` runs once it is there.
    virtual void LoadUIScene() = 0;
    virtual void LoadUIScene(std::function<void()> onLoaded) = 0;
    // Launches: two players on one phone, against the computer, and the free-style forms of both.
    virtual void StartOfflineGame() = 0;
    virtual void StartOfflineAIGame() = 0;
    virtual void StartOfflineFreeStyleGame(int coinCount) = 0;
    virtual void StartOfflineAIFreeStyleGame(int coinCount) = 0;
    // Two players on one phone again, in the variant and with the settings already chosen (a
    // rematch of the match in play).
    virtual void LoadOfflineGameplay() = 0;
    // The online mode becomes current for that variant (the home page's variant buttons).
    virtual void SetOnlineGameType(VeriviGame veriviGame) = 0;
    // The component that runs the routines of objects living for the whole run (the rule variants).
    virtual Engine::Component& RoutineHost() = 0;
    // The computer opponent leaves a lost online-looking match: the match ends at once with the
    // person's side as winner, as if the opponent had left. Nothing outside such a match in play,
    // and nothing where no computer match is ever run.
    virtual void ForceWinForAI() {}
    // Against the computer in the variant and room already chosen (an online-looking rematch).
    // Nothing where no computer match is ever run.
    virtual void StartOfflineAIGame(bool keepVariant) { (void)keepVariant; }
    // Forgets the match: no mode, no variant, no state.
    virtual void Reset() {}
    // The menus' one-button message box; `onOk` runs when its button is pressed.
    virtual void ShowMessageBox(const std::string& title, const std::string& message, std::function<void()> onOk) {
        (void)title;
        (void)message;
        (void)onOk;
    }
    // The computer mode and the variant of that type become the match in play, as a resumed saved
    // match needs them; false when this build lacks the variant or the mode.
    virtual bool MakeComputerMatchCurrent(VeriviGame variant) {
        (void)variant;
        return false;
    }

    static inline Engine::Binding<IGameManager> Instance;
};

// What the player records read of the account log-in; the account manager implements it and binds
// itself here while it lives.
class IPlayerAccount {
public:
    virtual ~IPlayerAccount() = default;
    // The cloud account's player id; empty before log-in.
    virtual std::string PlayFabId() const = 0;
    virtual bool IsSocialLoggedIn() const = 0;
    virtual std::string SocialUserName() const = 0;

    static inline Engine::Binding<IPlayerAccount> Instance;
};

}  // namespace Kovra::Verivi
