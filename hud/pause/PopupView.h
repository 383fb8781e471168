#pragma once

#include "engine/object/Ref.h"
#include "menus/anim/PopUpAnimation.h"
#include "menus/view/BaseView.h"

namespace Kovra::Verivi {

// A match popup that slides in and out through its popup animation, or shows at once without one.
class PopupView : public BaseView {
public:
    Engine::Ref<PopUpAnimation> popUpAnimation;

    void ShowView() override {
        if (popUpAnimation) {
            popUpAnimation->ShowView();
        } else {
            BaseView::ShowView();
        }
    }
    void HideView() override {
        if (popUpAnimation) {
            popUpAnimation->HideView();
        } else {
            BaseView::HideView();
        }
    }
};

}  // namespace Kovra::Verivi
