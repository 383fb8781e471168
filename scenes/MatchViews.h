#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/object/Ref.h"
#include "hud/GameOverView.h"
#include "hud/GameplayUIManager.h"
#include "hud/PlayerTeamView.h"
#include "menus/TimeLeftAnimation.h"

namespace Engine {
class Slider;
class Text;
class Button;
class RectTransform;
namespace UI {
class Image;
}
}  // namespace Engine

namespace Kovra::Verivi {

// The drawn forms of the match screen's views: each keeps what the match flow drives of its base
// and shows it with the engine's UI (texts, flat images, buttons). The widgets are made by
// Scenes::CreateMatchScreen and handed to the views through their fields.

// The match screen: shown and hidden with its object.
class MatchScreenView : public GameplayView {
public:
    void ShowView() override;
    void HideView() override;
};

// The striker placement slider along the bottom of the screen. The engine slider on the track
// reports presses, values and releases; the handle follows `value` however it was set.
class PlacementSliderView : public StrikerPowerView {
public:
    static constexpr float TRACK_WIDTH = 820.0f;

    Engine::Ref<Engine::Slider> track;
    Engine::Ref<Engine::RectTransform> handle;
    Engine::Ref<Engine::UI::Image> handleImage;

    void ShowView(bool reset, std::function<void(float)> positionChange) override;
    void HideView() override;
    void SetSliderPosAt(float sliderValue) override;

    // Bound to the track's events.
    void OnTrackDown();
    void OnTrackValue(float v);
    void OnTrackUp();

protected:
    void LateUpdate() override;

private:
    bool pressed_ = false;
};

// A side's panel: the side's name, its colour, its count (pocketed pucks, or points in the points
// races) and the turn-time bar of its current player, which turns red in the last quarter.
class SidePanelView : public PlayerTeamView {
public:
    static constexpr float LOW_TIME = 0.25f;  // the bar's part left from which it shows red

    Engine::Ref<Engine::UI::Image> background;
    Engine::Ref<Engine::Text> nameText;
    Engine::Ref<Engine::Text> countText;
    Engine::Ref<Engine::UI::Image> colourIcon;
    Engine::Ref<Engine::GameObject> turnBar;
    Engine::Ref<Engine::UI::Image> turnFill;

    // The number the panel shows for its side.
    int ShownCount() const;

protected:
    void LateUpdate() override;
};

// The turn-time warning: a red frame round the screen that blinks twice a second, with the whole
// seconds left of the running turn in the middle of the screen's top.
class TurnWarningView : public TimeLeftAnimation {
public:
    static constexpr float BLINKS_PER_SECOND = 2.0f;

    Engine::Ref<Engine::Text> secondsText;
    std::vector<Engine::Ref<Engine::UI::Image>> edges;

protected:
    void Update() override;
};

// The popup that waits for a dropped player: shown and hidden with its object.
class WaitingPopupView : public WaitingForPlayerView {
public:
    Engine::Ref<Engine::Text> messageText;
    void ShowView(const std::string& msg) override;
    void HideView() override;
};

// The game-over screen: the winner's line and the play-again and home buttons.
class GameOverScreenView : public GameOverView {
public:
    Engine::Ref<Engine::Text> resultText;
    Engine::Ref<Engine::Button> playAgainButton;
    Engine::Ref<Engine::Button> homeButton;

    void ShowView(PlayerTeam* winner) override;
    void HideView() override;
    void OnPlayAgain();
    void OnHome();
};

// The centre message: shown for its wait time, then gone half a second later.
class CentreMessageView : public MessageFadeInOut {
public:
    static constexpr float FADE_TIME = 0.5f;
    Engine::Ref<Engine::Text> messageText;
    void Show(const std::string& message, float waitTime) override;

protected:
    void Update() override;

private:
    float left_ = 0.0f;
};

// The one-line message at the turn-start position.
class TurnStartMessageView : public ShortMessageView {
public:
    Engine::Ref<Engine::Text> messageText;
    void Show(const std::string& msg) override;
    void Hide() override;
};

// The in-match banner with a title and a text, shown for 2 s of real time.
class InGameBannerView : public PanelInGameMessageView {
public:
    static constexpr float SHOW_TIME = 2.0f;
    Engine::Ref<Engine::Text> titleText;
    Engine::Ref<Engine::Text> bodyText;
    void Show(const std::string& title, const std::string& text) override;

protected:
    void Update() override;

private:
    float left_ = 0.0f;
};

}  // namespace Kovra::Verivi
