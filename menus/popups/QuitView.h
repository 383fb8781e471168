#pragma once

#include "engine/object/Ref.h"
#include "menus/anim/PopUpInOutAnimation.h"
#include "menus/view/BaseView.h"

namespace Kovra::Verivi {

class GamePauseView;

// The leave confirmation. The home screen's quits the game and is opened and closed by the back
// key; the match screen's leaves the match through the pause view, which opens it.
class QuitView : public BaseView {
public:
    Engine::Ref<PopUpInOutAnimation> popUpInOut;
    // The match screen's pause view; none on the home screen.
    Engine::Ref<GamePauseView> gamePauseView;

    void ShowView() override;
    void HideView() override;
    // Quits the game.
    void OnButtonClick_LeaveGame();
    // Leaves the match in play.
    void OnButtonClick_Leave();

    static QuitView* Create();
    // The match screen's instance, confirming through `pause`.
    static QuitView* CreateForMatch(GamePauseView* pause);

private:
    static QuitView* Make(const char* title, const char* message, bool match);
};

}  // namespace Kovra::Verivi
