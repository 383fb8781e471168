/*
 * Asks for confirmation before leaving, with a Leave and a Stay button. Both factories go through
 * Make, where the match flag fixes at build time what Leave does: quit the application or call
 * Leave on the pause view. Stay only hides the popup.
 */
#include "menus/popups/QuitView.h"

#include "core/account/LocalizationManager.h"
#include "engine/app/App.h"
#include "hud/pause/GamePauseView.h"
#include "menus/art/MenuParts.h"
#include "menus/popups/ButtonSound.h"
#include "menus/popups/PopupFrame.h"

namespace Kovra::Verivi {

namespace {
constexpr Engine::Color kLeaveColor{0.85f, 0.27f, 0.3f, 1.0f};
constexpr Engine::Color kStayColor{0.16f, 0.6f, 0.34f, 1.0f};
}

QuitView* QuitView::Make(const char* title, const char* message, bool match) {
    PopupFrame frame = PopupFrame::Make("QuitView", LocalizationManager::Translate(title), 80, {860, 640});
    // The view has to be on the root before Finish below, which arranges for the root to be hidden
    // once its view has woken.
    auto* view = frame.root->gameObject()->AddComponent<QuitView>();
    view->popUpInOut = Engine::Ref<PopUpInOutAnimation>(frame.animation);
    MenuArt art = PopupArt();
    MenuParts::Label("Message", frame.card, LocalizationManager::Translate(message), {780, 120}, {0, 50}, 42);
    const Engine::Ref<QuitView> self(view);
    MenuParts::PillButton(art, "Leave", frame.card, LocalizationManager::Translate("Leave"), {320, 110}, {-185, -170}, kLeaveColor)
        ->onClick.Add([self, match] {
            if (!self) return;
            if (match) {
                self->OnButtonClick_Leave();
            } else {
                self->OnButtonClick_LeaveGame();
            }
        });
    MenuParts::PillButton(art, "Stay", frame.card, LocalizationManager::Translate("Stay"), {320, 110}, {185, -170}, kStayColor)
        ->onClick.Add([self] {
            if (self) self->HideView();
        });
    frame.Finish();
    return view;
}

QuitView* QuitView::Create() { return Make("Quit Game", "Do you really want to leave?", false); }

QuitView* QuitView::CreateForMatch(GamePauseView* pause) {
    QuitView* view = Make("Leave Match", "Leave the match? An online match counts as lost.", true);
    // Set after Make has wired the button; that works because the handler looks the pause view up
    // at the press, not when it is built.
    view->gamePauseView = pause;
    return view;
}

void QuitView::ShowView() {
    PlayButtonSound();
    ShowPopup(popUpInOut.get(), gameObject());
}

void QuitView::HideView() {
    // The registry's reset hides every panel; a hidden confirmation stays silent.
    if (!IsShown()) return;
    PlayButtonSound();
    HidePopup(popUpInOut.get(), gameObject());
}

void QuitView::OnButtonClick_LeaveGame() {
    PlayButtonSound();
    // With no current application the press only plays the sound.
    if (Engine::App* app = Engine::App::Current()) app->Quit();
}

void QuitView::OnButtonClick_Leave() {
    PlayButtonSound();
    // If the pause view is gone, or was not set, as on an instance from Create, the call only
    // plays the sound.
    if (GamePauseView* pause = gamePauseView.get()) pause->Leave();
}

}  // namespace Kovra::Verivi
