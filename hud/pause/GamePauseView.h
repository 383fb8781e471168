#pragma once

#include <functional>

#include "engine/object/Ref.h"
#include "hud/pause/PopupView.h"

namespace Kovra::Verivi {

class OptionsView;

// The pause popup: resume, options and leave. Leaving an online-type match books it as a loss.
// Once the match is decided it opens no more and leaves nothing, so a won match cannot be left
// and booked as a loss in the seconds before its game-over screen books the win.
class GamePauseView : public PopupView {
public:
    // The match was online-type when the popup opened.
    bool isOnline = false;
    Engine::Ref<OptionsView> optionsView;
    // The leave confirmation.
    Engine::Ref<BaseView> quitView;

    void ShowView() override;
    // The one-shot hook the players set to stop the aiming guide; kept in the registry, where the
    // board reaches it.
    static void RegisterOnPauseAction(std::function<void()> action);
    static void DeregisterOnPauseAction();
    static void CallAction();
    void OnResume();
    void OnOptions();
    void OnLeave();
    // The confirmed leave.
    void Leave();

    // The match in play is over: from its end until the next match starts nothing is paused or left.
    static bool IsMatchDecided();
};

}  // namespace Kovra::Verivi
