#pragma once

#include <functional>
#include <string>

#include "engine/object/Ref.h"
#include "engine/routine/Routine.h"
#include "engine/ui/Text.h"
#include "menus/anim/PopUpInOutAnimation.h"
#include "menus/view/BaseView.h"

namespace Kovra::Verivi {

// The shared one-button message box; callers give the title and the message, the box has none of
// its own.
class PopupSingleButton : public BaseView {
public:
    Engine::Ref<Engine::Text> textTitle;
    Engine::Ref<Engine::Text> textMessage;
    Engine::Ref<PopUpInOutAnimation> popUpAnimation;
    // Run after OK; may be empty.
    std::function<void()> action;

    void ShowView(const std::string& title, const std::string& message, std::function<void()> onOk);
    // A show that arrives while the box plays its hide opens the box again once the hide has ended,
    // so a message raised by the OK action itself (a retry failing again) is not closed with it.
    void ShowView() override;
    void HideView() override;
    // Hides the box and runs the action while the hide plays.
    void OnOK();
    bool IsHiding() const { return hiding_; }

    static PopupSingleButton* Create();

protected:
    void OnDisable() override;

private:
    bool hiding_ = false;
    bool showAfterHide_ = false;
};

}  // namespace Kovra::Verivi
