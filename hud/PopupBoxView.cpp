#include "hud/PopupBoxView.h"

#include "core/account/LocalizationManager.h"
#include "engine/routine/Waits.h"
#include "engine/ui/Text.h"
#include "menus/anim/PopUpAnimation.h"

namespace Kovra::Verivi {

namespace {

void SetActive(const Engine::Ref<Engine::GameObject>& object, bool on) {
    if (object) object->SetActive(on);
}

}  // namespace

void PopupBoxView::HidePucks() {
    for (const Engine::Ref<Engine::GameObject>* puck : {&puckW, &puck1, &puck2, &puck4, &puck6}) SetActive(*puck, false);
}

void PopupBoxView::ShowView(const std::string& msg) {
    PopupGameplayMassage::ShowView(msg);
    HidePucks();
    if (textAfterPucks) textAfterPucks->gameObject()->SetActive(false);
    if (textMassage) textMassage->text = LocalizationManager::Translate(msg);
    Open();
}

void PopupBoxView::ShowView(int row, const std::string& textBefore, const std::string& textAfter) {
    PopupGameplayMassage::ShowView(row, textBefore, textAfter);
    HidePucks();
    // Row 0 is the bowling side's wicket puck, any other row the batting side's run pucks.
    for (const Engine::Ref<Engine::GameObject>* puck : {&puck1, &puck2, &puck4, &puck6}) SetActive(*puck, row != 0);
    SetActive(puckW, row == 0);
    if (textMassage) textMassage->text = LocalizationManager::Translate(textBefore);
    if (textAfterPucks) {
        textAfterPucks->text = LocalizationManager::Translate(textAfter);
        textAfterPucks->gameObject()->SetActive(true);
    }
    Open();
}

void PopupBoxView::Open() {
    // Already up, the popup keeps its place and only its time starts again.
    if (popUpAnimation) popUpAnimation->ShowView();
    StopCoroutine(popUpCo);
    popUpCo = StartCoroutine(HideAfter());
}

Engine::Routine PopupBoxView::HideAfter() {
    co_await Engine::WaitForSeconds{SHOW_TIME};
    popUpCo = {};
    if (popUpAnimation) popUpAnimation->HideView();
}

void PopupBoxView::HideView() {
    PopupGameplayMassage::HideView();
    StopCoroutine(popUpCo);
    popUpCo = {};
    if (popUpAnimation) popUpAnimation->HideView();
}

void PopupBoxView::KingCoverEffect(bool isActive) {
    SetActive(kingCoverLeftPS, isActive);
    SetActive(kingCoverRightPS, isActive);
}

bool PopupBoxView::IsOnScreen() const { return popUpAnimation && popUpAnimation->gameObject()->activeSelf(); }

void PopupBoxView::Update() {
    // The board's probe of the message follows the popup, which hides itself on its timer.
    if (isShown && !popUpCo.IsRunning() && !IsOnScreen()) isShown = false;
}

}  // namespace Kovra::Verivi
