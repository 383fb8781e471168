#pragma once

#include "engine/object/Ref.h"
#include "menus/anim/PopUpInOutAnimation.h"
#include "menus/view/BaseView.h"

namespace Kovra::Verivi {

// The quit confirmation of the home screen, opened and closed by the back key.
class QuitView : public BaseView {
public:
    Engine::Ref<PopUpInOutAnimation> popUpInOut;

    void ShowView() override;
    void HideView() override;
    // Quits the game.
    void OnButtonClick_LeaveGame();

    static QuitView* Create();
};

}  // namespace Kovra::Verivi
