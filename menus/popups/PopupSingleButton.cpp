/*
 * Shows a message with one button and an optional callback, and copes with a new message that
 * arrives while the old one is closing. HideView sets hiding_ and starts the animation; a show
 * during that time only sets showAfterHide_. When the object goes off, OnDisable clears both flags
 * and, if a show was waiting, has the PopupManager open the box one frame later.
 */
#include "menus/popups/PopupSingleButton.h"

#include <utility>

#include "core/account/LocalizationManager.h"
#include "menus/art/MenuParts.h"
#include "engine/routine/Waits.h"
#include "menus/popups/PopupFrame.h"
#include "menus/popups/PopupManager.h"

namespace Kovra::Verivi {

namespace {

constexpr Engine::Color kOkColor{0.16f, 0.6f, 0.34f, 1.0f};

// The box is off by the time its hide ends, so the show that waited is run by the queue's object,
// which stays on.
Engine::Routine ShowNextFrame(Engine::Ref<PopupSingleButton> box) {
    co_await Engine::NextFrame{};
    if (box) box->ShowView();
}

}  // namespace

PopupSingleButton* PopupSingleButton::Create() {
    PopupFrame frame = PopupFrame::Make("PopupSingleButton", "", 90);
    auto* view = frame.root->gameObject()->AddComponent<PopupSingleButton>();
    view->popUpAnimation = Engine::Ref<PopUpInOutAnimation>(frame.animation);
    view->textTitle = Engine::Ref<Engine::Text>(frame.title);
    MenuArt art = PopupArt();
    view->textMessage = Engine::Ref<Engine::Text>(MenuParts::Label("Message", frame.card, "", {820, 260}, {0, 30}, 40));
    MenuParts::PillButton(art, "Ok", frame.card, LocalizationManager::Translate("OK"), {360, 110}, {0, -250}, kOkColor)
        ->onClick.Add([box = Engine::Ref<PopupSingleButton>(view)] {
            if (box) box->OnOK();
        });
    frame.Finish();
    return view;
}

void PopupSingleButton::ShowView(const std::string& title, const std::string& message, std::function<void()> onOk) {
    action = std::move(onOk);
    if (textTitle) textTitle->text = title;
    if (textMessage) textMessage->text = message;
    ShowView();
}

void PopupSingleButton::ShowView() {
    if (hiding_) {
        // A call that brought a text has already stored its title, message and action by now, so
        // the delayed show needs nothing but this flag.
        showAfterHide_ = true;
        return;
    }
    if (popUpAnimation) {
        popUpAnimation->ShowView(nullptr);
    } else {
        BaseView::ShowView();
    }
}

void PopupSingleButton::HideView() {
    if (!IsShown()) return;
    if (!popUpAnimation) {
        BaseView::HideView();
        return;
    }
    hiding_ = true;
    popUpAnimation->HideView(nullptr);
}

void PopupSingleButton::OnOK() {
    HideView();
    // HideView has set hiding_ by now, so a show raised by the action is put off. The action is
    // taken out before it runs: a new callback it stores by opening the box again must not be
    // wiped afterwards.
    if (auto ok = std::exchange(action, nullptr)) ok();
}

void PopupSingleButton::OnDisable() {
    hiding_ = false;
    if (!std::exchange(showAfterHide_, false)) return;
    if (PopupManager* manager = PopupManager::Instance.get()) {
        manager->StartCoroutine(ShowNextFrame(Engine::Ref<PopupSingleButton>(this)));
    }
}

}  // namespace Kovra::Verivi
