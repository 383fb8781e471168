/*
 * Runs a popup through one showing: ShowView starts PopIn, which waits, plays the in-animation and
 * then calls HideView, which hides at once or lets PopOut play first.
 */
#include "menus/view/TimedAnimationPopup.h"

#include "engine/object/GameObject.h"
#include "engine/routine/Waits.h"

namespace Kovra::Verivi {

void TimedAnimationPopup::SetValues() { animator = Engine::Ref<Engine::Animator>(GetComponent<Engine::Animator>()); }

void TimedAnimationPopup::ShowView() {
    onPlayEvent.Raise();
    BaseView::ShowView();
    StopAllCoroutines();
    StartCoroutine(PopIn());
}

void TimedAnimationPopup::HideView() {
    if (outAnimationName == kNone || outTime == 0.0f) {
        onOverEvent.Raise();
        BaseView::HideView();
        return;
    }
    // PopIn itself calls HideView, so this may stop the calling routine; that call is its last
    // step, so nothing is lost.
    StopAllCoroutines();
    StartCoroutine(PopOut());
}

void TimedAnimationPopup::Play(const std::string& state) {
    if (Engine::Animator* player = animator.get(); player != nullptr && !state.empty()) player->Play(state);
}

Engine::Routine TimedAnimationPopup::PopIn() {
    co_await Engine::WaitForSeconds{delay};
    Play(inAnimationName);
    co_await Engine::WaitForSeconds{inTime};
    HideView();
}

Engine::Routine TimedAnimationPopup::PopOut() {
    Play(outAnimationName);
    co_await Engine::WaitForSeconds{outTime};
    onOverEvent.Raise();
    BaseView::HideView();
}

}  // namespace Kovra::Verivi
