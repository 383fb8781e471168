#include "menus/popups/QuitView.h"

#include "core/account/LocalizationManager.h"
#include "core/account/ScreenParts.h"
#include "engine/app/App.h"
#include "menus/ButtonSound.h"
#include "menus/popups/PopupFrame.h"

namespace Kovra::Verivi {

namespace {
constexpr Engine::Color kStayColor{0.3f, 0.36f, 0.5f, 1.0f};
}

QuitView* QuitView::Create() {
    PopupFrame frame = PopupFrame::Make("QuitView", LocalizationManager::Translate("Quit Game"), 80, {860, 640});
    auto* view = frame.root->gameObject()->AddComponent<QuitView>();
    view->popUpInOut = Engine::Ref<PopUpInOutAnimation>(frame.animation);
    AccountScreens::Label("Message", frame.card, LocalizationManager::Translate("Do you really want to leave?"), {0, 60})
        ->fontSize = 40;
    const Engine::Ref<QuitView> self(view);
    auto* leave = AccountScreens::TextButton("Leave", frame.card, LocalizationManager::Translate("Leave"), {-200, -170});
    static_cast<Engine::RectTransform*>(leave->transform())->setSizeDelta({340, 120});
    leave->onClick.Add([self] {
        if (self) self->OnButtonClick_LeaveGame();
    });
    auto* stay = AccountScreens::TextButton("Stay", frame.card, LocalizationManager::Translate("Stay"), {200, -170});
    static_cast<Engine::RectTransform*>(stay->transform())->setSizeDelta({340, 120});
    stay->GetComponent<Engine::UI::Image>()->color = kStayColor;
    stay->onClick.Add([self] {
        if (self) self->HideView();
    });
    frame.Finish();
    return view;
}

void QuitView::ShowView() {
    PlayButtonSound();
    if (PopUpInOutAnimation* animation = popUpInOut.get()) {
        animation->ShowView(nullptr);
    } else {
        BaseView::ShowView();
    }
}

void QuitView::HideView() {
    PlayButtonSound();
    if (PopUpInOutAnimation* animation = popUpInOut.get()) {
        animation->HideView(nullptr);
    } else {
        BaseView::HideView();
    }
}

void QuitView::OnButtonClick_LeaveGame() {
    PlayButtonSound();
    if (Engine::App* app = Engine::App::Current()) app->Quit();
}

}  // namespace Kovra::Verivi
