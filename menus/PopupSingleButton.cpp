/*
 * Runs one message box that callers share: each ShowView replaces the texts and the callback of
 * the one before.
 */
#include "menus/PopupSingleButton.h"

#include <utility>

#include "menus/MenuScreens.h"

namespace Kovra::Verivi {

PopupSingleButton* PopupSingleButton::Create() {
    auto* view = MenuScreens::Popup<PopupSingleButton>("PopupSingleButton", "", 90);
    auto* panel = MenuScreens::PanelOf(view);
    // Popup has already made the title label, so it is looked up by name, and ShowView can change
    // its text later.
    view->titleText = Engine::Ref<Engine::Text>(panel->Find("Title")->gameObject()->GetComponent<Engine::Text>());
    view->messageText = Engine::Ref<Engine::Text>(AccountScreens::Label("Message", panel, "", {0, 100}));
    AccountScreens::TextButton("Ok", panel, LocalizationManager::Translate("OK"), {0, -250})
        ->onClick.Add([view] { view->OnOkButtonClicked(); });
    return view;
}

void PopupSingleButton::ShowView(const std::string& title, const std::string& message, std::function<void()> onOk) {
    onOk_ = std::move(onOk);
    if (titleText) titleText->text = title;
    if (messageText) messageText->text = message;
    BaseView::ShowView();
}

void PopupSingleButton::OnOkButtonClicked() {
    HideView();
    // The callback is taken out before it runs, so it is called once and may reopen this box with
    // a new callback.
    if (auto ok = std::exchange(onOk_, nullptr)) ok();
}

}  // namespace Kovra::Verivi
