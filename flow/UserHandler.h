#pragma once

#include <functional>
#include <optional>
#include <string>

#include "core/RoomModel.h"
#include "core/VeriviGame.h"
#include "core/net/IRemoteConfigReceiver.h"
#include "core/net/RemoteConfigSections.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "hud/gameover/IMatchBooking.h"
#include "engine/routine/Routine.h"

namespace Kovra::Verivi {

// The start-up chain that brings every start of the menu scene to its first screen (terms, update
// gate and log-in on the first pass after launch, a connection check on later ones; then the
// records and every feature in a fixed order behind the loading bar, the rejoin or the first
// screen and the home popups), the booking of finished online-looking matches, and the connection
// watch that turns the phone offline. One object for the whole run, kept alive across scene loads,
// so that the first pass is told from the later ones and the watch runs in every scene.
class UserHandler : public Engine::Component, public IRemoteConfigReceiver<UserHandlerConfig>, public IMatchBooking {
public:
    static inline Engine::Ref<UserHandler> Instance;

    // Failures in a row before giving up: connection checks of the watch, and rejoins.
    int maxRetryCount = 3;
    // The next pass is the first since launch; cleared by SetData.
    bool isSessionJustStarted = true;
    // The log-in view is used; remote configuration sets it.
    bool isLoginSystemOn = true;
    // Seconds of game time between checks of the watch; remote configuration sets it.
    float connectionCheckInterval = 3.0f;
    // Game time of the watch's last check.
    float lastConnectionCheckedTime = 0.0f;
    // The variant of the online-looking match just finished.
    VeriviGame veriviGameMode = VeriviGame::BLACK_AND_WHITE;
    // The next first screen shows an advert and that variant's room selection.
    bool isPanelToEnable = false;
    int rejoinRetryCount = 0;
    // Failed checks of the watch in a row.
    int connectionRetryCount = 0;

    // A pass of the chain; also the Retry of the no-internet view and the offline view's connect.
    void Initialize();
    void CheckForTermsAndCondition();
    void CheckForUpdate();
    void RetryCheckConnectionComplete(bool success);
    void SetData();
    void OnGetRoomDataResult();
    void ShowPopUps();

    // The game-over view's home button: an online-looking match that was not a friends' one shows
    // an advert and its variant's room selection on the next first screen, unless it was the
    // player's first booked match.
    void CheckAndSetPanelToEnable(VeriviGame variant) override;
    // The active scene is the menu scene.
    bool IsUIScene() const;
    void LoadTutorial();
    // Reads isPanelToEnable and clears it.
    bool IsVeriviGameMode();

    // Rejoin of a running match on start-up.
    bool IsOnlineRejoin() const;
    bool IsOnlineBotRejoin() const;
    bool IsRejoin() const { return IsOnlineRejoin() || IsOnlineBotRejoin(); }
    void OnRejoin();
    void OnRejoinResult(bool success);
    // Waits `waitTime` seconds of game time, then runs `actionToCall`.
    static Engine::Routine WaitAndCall(float waitTime, std::function<void()> actionToCall);

    // Booking of an online-looking match: the selected room's result, then the progress record saved.
    void AddGameDataToRevaroConnect(bool isWin) override;
    void AddGameData(bool isWin, int lastGameRoomId);
    void FireResourceEvent(int winCoins);

    // The connection watch.
    void OnConnectionCheckComplete(bool success);
    void OnConnectionCheckComplete_UI();
    void OnConnectionCheckComplete_Gameplay();
    void ShowOfflineGameView();
    void ShowNoInternetConnectionPopup();

    // The log-in switch and the watch's spacing.
    void OnRemoteConfig(const UserHandlerConfig& section) override;

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    void LoginStep();
    void StartOverridingCheck();
    void ShowHomeRoot();
    void BookGame(bool isWin, const RoomModel* room, const std::string& whyNoRoom);
    void BookWin(const RoomModel& room);
    void BookLoss(const RoomModel& room);
    // The rank calculation brought up to the player's record.
    void CalculateRank();
    void LinkAccountHooks();
    // `action` run on this handler if it still exists.
    std::function<void()> Later(void (UserHandler::*action)());
    std::function<void(bool)> LaterWith(void (UserHandler::*action)(bool));

    std::optional<Engine::Binding<IRemoteConfigReceiver<UserHandlerConfig>>::Scope> configBinding_;
    std::optional<Engine::Binding<IMatchBooking>::Scope> bookingBinding_;
};

}  // namespace Kovra::Verivi
