#pragma once

#include <functional>
#include <string>
#include <vector>

#include "board/match/PlayerTeam.h"
#include "board/views/GamePlayPopupHandler.h"
#include "board/views/PlayerTeamView.h"
#include "board/views/PopupGameplayMassage.h"
#include "engine/object/Component.h"
#include "engine/object/Event.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/ui/Text.h"
#include "menus/anim/MessageFadeInOut.h"
#include "menus/anim/TimeLeftAnimation.h"

namespace Engine {
class Animator;
}

namespace Kovra::Verivi {

class CoinPocketFeedbackView;
class CricketMessage;
class CricketScore;
class CricketTargetAnimation;
class GameOverView;
class GameplayOriantation;
class PlayerTeam;
class PlayerTeamView;
class PucksPointInfoPanel;
class RobotTutorialView;
class TimedAnimationPopup;
class TutorialHandler;

// The slider control of the placement view: calls in order when it is pressed and released.
struct CustomSlider {
    Engine::Event<> actionsToCallOnDown;
    Engine::Event<> actionsToCallOnUp;
};

// The striker placement slider, as far as the board reaches into it.
class StrikerPowerView : public Engine::Component {
public:
    // Raised when the player lets go of the slider, after its last value has been reported.
    Engine::Event<> onSliderChangeOver;
    float value = 0.0f;
    CustomSlider sliderPower;
    bool isShown = false;
    bool interactable = false;
    // Receives each new slider value (0 to 1) while the view is shown.
    std::function<void(float)> onPositionChange;

    virtual void ShowView(bool reset, std::function<void(float)> positionChange) {
        isShown = true;
        interactable = true;
        onPositionChange = std::move(positionChange);
        if (reset) value = 0.5f;
    }
    virtual void HideView() {
        interactable = false;
        isShown = false;
    }
    virtual void PlayHandleAnim() {}
    virtual void StopHandleAnim() {}
    virtual void ResetSliderQuick() {}
    // Moves the handle without reporting a change, so the striker is not moved again.
    virtual void SetSliderPosAt(float sliderValue) { value = sliderValue < 0.0f ? 0.0f : (sliderValue > 1.0f ? 1.0f : sliderValue); }
};

// A one-line hint on the match screen, shown exactly while its own object is active.
class ShortMessageView : public Engine::Component {
public:
    Engine::Ref<Engine::Text> _msgText;

    virtual void Show(const std::string& msg) {
        if (_msgText) _msgText->text = msg;
        gameObject()->SetActive(true);
    }
    virtual void Hide() { gameObject()->SetActive(false); }
};

// The in-match banner with a title and a text.
class PanelInGameMessageView : public Engine::Component {
public:
    virtual void Show(const std::string& title, const std::string& text) {
        (void)title;
        (void)text;
    }
};

// The popup that waits for a dropped player to come back.
class WaitingForPlayerView : public Engine::Component {
public:
    bool isShown = false;
    std::string message;
    virtual void ShowView(const std::string& msg) {
        message = msg;
        isShown = true;
    }
    virtual void HideView() { isShown = false; }
};

// The match screen, as far as the board and the match flow reach into it.
class GameplayView : public Engine::Component {
public:
    Engine::Ref<CoinPocketFeedbackView> coinPocketFeedbackView;
    Engine::Ref<StrikerPowerView> strikerPowerView;
    Engine::Ref<::MessageFadeInOut> messagePopup;
    Engine::Ref<ShortMessageView> messageAtTurnStart;
    Engine::Ref<PanelInGameMessageView> panelInGameMessageView;
    Engine::Ref<PopupGameplayMassage> objPopupBox;
    Engine::Ref<CricketScore> cricketScore;
    Engine::Ref<CricketMessage> cricketMessage;
    // Shown by a queued wicket.
    Engine::Ref<TimedAnimationPopup> wicketPopup;
    // The side panels in use: the one-versus-one layout's two once ActivateFor1v1 ran.
    std::vector<Engine::Ref<PlayerTeamView>> playerTeamViews;
    // The panels of the one-versus-one layout.
    std::vector<Engine::Ref<PlayerTeamView>> playerTeamViews1v1;
    Engine::Ref<::TimeLeftAnimation> timeLeftAnimation;
    Engine::Ref<WaitingForPlayerView> goWaitingForPlayer;
    float remaingTurnTime = 0.0f;  // part of the running turn left, 0 to 1
    bool isShown = false;
    bool isLayout1v1 = false;

    virtual void ShowView() { isShown = true; }
    virtual void HideView() { isShown = false; }
    virtual void ActivateFor1v1() {
        isLayout1v1 = true;
        playerTeamViews = playerTeamViews1v1;
    }
    PlayerTeam* displayedWinner = nullptr;
    bool displayedMeWin = false;
    int winnerDisplays = 0;
    // Queues the winner display for 3 s, holding the next turn; the banner itself belongs to the view.
    virtual void DisplayWinner(PlayerTeam* winnerTeam, bool isMeWin) {
        displayedWinner = winnerTeam;
        displayedMeWin = isMeWin;
        ++winnerDisplays;
        if (GamePlayPopupHandler::Instance)
            GamePlayPopupHandler::Instance->Show(PopUpType::Winning, {}, WINNER_DISPLAY_TIME, true);
    }
    static constexpr float WINNER_DISPLAY_TIME = 3.0f;
    // Every side panel refreshes its count of pocketed coins and its king-cover look.
    virtual void UpdateScore() {}
    // Every panel in use counts its points up to its side's score against the target `total`.
    virtual void UpdatePoints(int total) {
        for (const Engine::Ref<PlayerTeamView>& view : playerTeamViews) {
            if (view && view->team != nullptr) view->UpdatePoints(view->team->score, total);
        }
    }
};

// The aiming-hint animation of the first matches.
class TrajectoryGuideAnimation : public Engine::Component {
public:
    virtual void Play(const std::string& clip) { (void)clip; }
    virtual void Stop() {}
};

// The match scene's registry of views, as far as the board reaches into it.
class GameplayUIManager : public Engine::Component {
public:
    static inline Engine::Ref<GameplayUIManager> Instance;
    // The canvas turner; nothing on the board or in the rules turns the canvas.
    Engine::Ref<GameplayOriantation> gameplayOriantation;
    Engine::Ref<GameplayView> gameplayView;
    Engine::Ref<GameOverView> gameOverView;
    Engine::Ref<RobotTutorialView> robotTutorialView;
    // What the robot guide highlights in the first match.
    std::vector<Engine::Ref<Engine::GameObject>> firstMatchTutorialObjects;
    Engine::Ref<TrajectoryGuideAnimation> trajAnim;
    Engine::Ref<Engine::Animator> hitWicketAnimation;
    Engine::Ref<CricketTargetAnimation> cricketTargetAnimation;
    Engine::Ref<PucksPointInfoPanel> panelPucksPoints;
    Engine::Ref<TutorialHandler> tutorialHandler;
    // Called once, then cleared, when the pause view or the chat view next opens.
    std::function<void()> onGamePauseViewOpenOnce;
    std::function<void()> onChatViewOpenOnce;

    // Hides the guide finger and makes the guide striker's images transparent.
    virtual void OnResetSprite() {}
    // Hides the pause, options, chat, quit and player-profile panels.
    virtual void CloseAllPanelsOnGameOver() {}

protected:
    // The registry of the match scene lives and goes with it.
    void Awake() override { Instance = Engine::Ref<GameplayUIManager>(this); }
    void OnDestroy() override {
        if (Instance.get() == this) Instance.reset();
    }
};

}  // namespace Kovra::Verivi
