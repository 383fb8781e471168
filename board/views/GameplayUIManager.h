#pragma once

#include <functional>
#include <string>
#include <vector>

#include "board/match/PlayerTeam.h"
#include "board/views/ChatView.h"
#include "board/views/GameOverView.h"
#include "board/views/GamePlayPopupHandler.h"
#include "board/views/PlayerTeamView.h"
#include "board/views/PopupGameplayMassage.h"
#include "board/views/SliderCustom.h"
#include "core/DataManager.h"
#include "core/IGameManager.h"
#include "core/SoundManager.h"
#include "engine/object/Component.h"
#include "engine/object/Event.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/ui/Selectable.h"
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
class GameplayOriantation;
class PlayerTeam;
class PlayerTeamView;
class PucksPointInfoPanel;
class RobotTutorialView;
class TimedAnimationPopup;
class TutorialHandler;

// The striker placement slider, as far as the board reaches into it.
class StrikerPowerView : public Engine::Component {
public:
    // Raised when the player lets go of the slider, after its last value has been reported.
    Engine::Event<> onSliderChangeOver;
    float value = 0.0f;
    // The slider the person drags; the players hook their press and release actions onto it.
    Engine::Ref<SliderCustom> sliderPower;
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
    // Shown only in matches that look online; a speech bubble blocks it while it shows.
    Engine::Ref<Engine::Button> goChat;
    float remaingTurnTime = 0.0f;  // part of the running turn left, 0 to 1
    bool isShown = false;
    bool isLayout1v1 = false;

    virtual void ShowView() {
        isShown = true;
        InitChat();
    }
    // The chat button and panel exist for a match only when it looks online.
    void InitChat();
    // Opens the chat panel.
    void OnChat();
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
        if (!GamePlayPopupHandler::Instance) return;
        const Engine::Ref<GameplayView> self(this);
        GamePlayPopupHandler::Instance->Show(PopUpType::Winning, [self] {
            if (self) self->ShowWinnerBanner();
        }, WINNER_DISPLAY_TIME, true);
    }
    static constexpr float WINNER_DISPLAY_TIME = 3.0f;
    // The banner of the winner last displayed.
    void ShowWinnerBanner() const;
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
    Engine::Ref<ChatView> panelChatView;
    // Called once, then cleared, when the pause view next opens.
    std::function<void()> onGamePauseViewOpenOnce;

    // The other phone's message or emoji, by id, in the opponent panel's bubble when the player
    // lets the opponent chat; an id the local lists do not hold shows nothing.
    void OnChatReceive(int chatIndex) {
        if (PlayerTeamView* panel = OpponentPanel()) panel->ShowMessage(chatIndex, 0);
    }
    void OnEmojiReceive(int emojiIndex) {
        if (PlayerTeamView* panel = OpponentPanel()) panel->ShowEmoji(emojiIndex, 0);
    }

    // Hides the guide finger and makes the guide striker's images transparent.
    virtual void OnResetSprite() {}
    // Hides the pause, options, chat, quit and player-profile panels.
    virtual void CloseAllPanelsOnGameOver() {}

protected:
    PlayerTeamView* OpponentPanel() const;
    // The registry of the match scene lives and goes with it.
    void Awake() override { Instance = Engine::Ref<GameplayUIManager>(this); }
    void OnDestroy() override {
        if (Instance.get() == this) Instance.reset();
    }
};

inline void GameplayView::ShowWinnerBanner() const {
    const GameplayUIManager* ui = GameplayUIManager::Instance.get();
    if (GameOverView* view = ui != nullptr ? ui->gameOverView.get() : nullptr) view->ShowWinnerBanner(displayedWinner, displayedMeWin);
}

inline void GameplayView::InitChat() {
    if (goChat) goChat->gameObject()->SetActive(false);
    const IGameManager* game = IGameManager::Instance.get();
    if (game == nullptr || !game->IsOnlineGame()) return;
    if (GameplayUIManager::Instance && GameplayUIManager::Instance->panelChatView) GameplayUIManager::Instance->panelChatView->Init();
    if (goChat) goChat->gameObject()->SetActive(true);
}

inline void GameplayView::OnChat() {
    if (SoundManager::Instance) SoundManager::Instance->PlaySound(SoundType::S_UI_BUTTON_DEFAULT);
    if (GameplayUIManager::Instance && GameplayUIManager::Instance->panelChatView) GameplayUIManager::Instance->panelChatView->ShowView();
}

inline PlayerTeamView* GameplayUIManager::OpponentPanel() const {
    const DataManager* data = DataManager::Instance.get();
    if (data == nullptr || !data->CanShowOpponentChat() || !gameplayView || gameplayView->playerTeamViews1v1.size() < 2) return nullptr;
    return gameplayView->playerTeamViews1v1[1].get();
}

}  // namespace Kovra::Verivi
