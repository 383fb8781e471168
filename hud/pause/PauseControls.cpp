/*
 * Opens the pause popup from the button or the back key and ties both to the state of the match.
 * Update keeps the last seen state in decided_, and LateUpdate reads it to ignore the back key
 * once the match is decided.
 */
#include "hud/pause/PauseControls.h"

#include "board/views/GameOverView.h"
#include "board/views/GameplayUIManager.h"
#include "engine/input/Input.h"
#include "engine/object/GameObject.h"
#include "hud/pause/GamePauseView.h"
#include "hud/pause/OptionsView.h"
#include "menus/anim/PopUpAnimation.h"

namespace Kovra::Verivi {

namespace {
void Close(BaseView* view) {
    if (view != nullptr && view->IsShown()) view->HideView();
}
}  // namespace

void PauseControls::OnPause() {
    if (gamePauseView) gamePauseView->ShowView();
}

void PauseControls::Update() {
    const bool decided = GamePauseView::IsMatchDecided();
    // Acts on the change alone, so the button and popups are not touched again each frame. A new
    // match flips the state back and returns the button.
    if (decided != decided_) {
        decided_ = decided;
        if (goPause) goPause->SetActive(!decided);
        if (decided) {
            Close(gamePauseView.get());
            Close(optionsView.get());
            Close(quitView.get());
        }
    }
}

void PauseControls::LateUpdate() {
    if (decided_ || !Engine::Input::BackPressed()) return;
    // An open popup takes the back key itself; the game-over screen has its own.
    const GameplayUIManager* ui = GameplayUIManager::Instance.get();
    const bool over = ui != nullptr && ui->gameOverView && ui->gameOverView->isShown;
    if (!over && !PopUpAnimation::isPanelOn && !(quitView && quitView->IsShown())) OnPause();
}

}  // namespace Kovra::Verivi
