/*
 * Runs a popup's show and hide as overlapping routines: a sequence starts one ScalePart after
 * another at fixed intervals, while FadeBackground runs beside them. The sequences wait by time
 * and not for the routines they start, so the authored intervals and speeds decide what has
 * finished when they move on. Every routine holds its own copy of the data pointer, which keeps
 * the asset alive across its waits even if the popup is given another. In both sequences the
 * completion callback runs before the tap blocker is lifted.
 */
#include "menus/anim/PopUpInOutAnimation.h"

#include <utility>

#include "core/Logger.h"
#include "engine/math/Mathf.h"
#include "engine/object/GameObject.h"
#include "engine/routine/Waits.h"
#include "engine/time/Time.h"

namespace Kovra::Verivi {

void PopUpInOutAnimation::OnEnable() {
    if (!activatingForShow_) ShowView(nullptr);
}

void PopUpInOutAnimation::ShowView(Completion OnShowAnimationComplete) {
    activatingForShow_ = true;
    gameObject()->SetActive(true);
    activatingForShow_ = false;
    // Under a hidden parent the show plays when the popup is first really activated.
    if (!gameObject()->activeInHierarchy()) return;
    if (!_popUpAnimationDataSO) {
        Logger::LogError("PopUpInOutAnimation: " + gameObject()->name() + " has no animation data; shown at once");
        SetInteractable(true);
        if (OnShowAnimationComplete) OnShowAnimationComplete();
        return;
    }
    BlockInput(true);
    StartCoroutine(FadeBackground(true));
    StartCoroutine(ShowSequence(std::move(OnShowAnimationComplete)));
}

void PopUpInOutAnimation::HideView() { HideView(nullptr); }

void PopUpInOutAnimation::HideView(Completion OnHideAnimationComplete) {
    if (!gameObject()->activeInHierarchy()) return;
    if (!_popUpAnimationDataSO) {
        if (OnHideAnimationComplete) OnHideAnimationComplete();
        gameObject()->SetActive(false);
        return;
    }
    StartCoroutine(HideSequence(std::move(OnHideAnimationComplete)));
}

void PopUpInOutAnimation::OnHideViewWithoutFX(Completion OnHideAnimationComplete) {
    for (const auto& part : _objects) {
        if (part) part->gameObject()->SetActive(false);
    }
    if (OnHideAnimationComplete) OnHideAnimationComplete();
}

void PopUpInOutAnimation::InitPopup() {
    if (!_popUpAnimationDataSO) return;
    const PopUpAnimationDataSO& data = *_popUpAnimationDataSO;
    if (_blackBG) _blackBG->color = data.bgColor.Evaluate(0.0f);
    if (_popUpCanvasGroup) _popUpCanvasGroup->alpha = data.canvasAlpha.x;
    for (const auto& part : _objects) {
        if (!part) continue;
        const Engine::Vector3 from = data.startScale, to = data.endScale;
        // The show curves are read at 0, so the parts wait where the pop-in's path begins: between
        // scales 0 and 1, a curve that starts at 0.2 leaves them at 0.2. The part keeps its own z.
        part->setLocalScale({from.x + (to.x - from.x) * data.xInCurve.Evaluate(0.0f),
                             from.y + (to.y - from.y) * data.yInCurve.Evaluate(0.0f), part->localScale().z});
    }
}

void PopUpInOutAnimation::SetObjects(std::vector<Engine::Ref<Engine::RectTransform>> list) { _objects = std::move(list); }

void PopUpInOutAnimation::BlockInput(bool on) {
    if (_tapBlockerImage) _tapBlockerImage->gameObject()->SetActive(on);
}

void PopUpInOutAnimation::SetInteractable(bool on) {
    if (_popUpCanvasGroup) _popUpCanvasGroup->interactable = on;
}

Engine::Routine PopUpInOutAnimation::FadeBackground(bool in) {
    const auto data = _popUpAnimationDataSO;
    const float duration = in ? data->bgSpeed.x : data->bgSpeed.y;
    const float from = in ? data->canvasAlpha.x : data->canvasAlpha.y;
    const float to = in ? data->canvasAlpha.y : data->canvasAlpha.x;
    float t = 0.0f;
    for (;;) {
        t += Engine::Time::unscaledDeltaTime() / duration;
        const bool last = t >= 1.0f;
        // The last frame lands exactly on the end of the gradient, however long that frame was.
        if (last) t = 1.0f;
        if (_blackBG) _blackBG->color = data->bgColor.Evaluate(in ? t : 1.0f - t);
        if (_popUpCanvasGroup) {
            // The factor lets the opacity arrive early: at 2 it reaches its final value when t is
            // 0.5, and the clamp holds it there for the rest of the fade.
            _popUpCanvasGroup->alpha = from + Engine::Mathf::Clamp(t * data->canvasAlphaFadeSpeed, 0.0f, 1.0f) * (to - from);
        }
        if (last) break;
        co_await Engine::NextFrame{};
    }
}

Engine::Routine PopUpInOutAnimation::ScalePart(Engine::Ref<Engine::RectTransform> part, bool in) {
    const auto data = _popUpAnimationDataSO;
    const Engine::Vector3 from = in ? data->startScale : data->endScale;
    const Engine::Vector3 to = in ? data->endScale : data->startScale;
    // These references point into the asset, which the local `data` keeps alive for as long as the
    // routine runs.
    const Engine::AnimationCurve& x = in ? data->xInCurve : data->xOutCurve;
    const Engine::AnimationCurve& y = in ? data->yInCurve : data->yOutCurve;
    const float duration = in ? data->speed.x : data->speed.y;
    float t = 0.0f;
    while (t < 1.0f) {
        t += Engine::Time::unscaledDeltaTime() / duration;
        // Tested on every frame, because the part may be gone after a wait. The timing runs on
        // either way.
        if (part) {
            part->setLocalScale({from.x + (to.x - from.x) * x.Evaluate(t), from.y + (to.y - from.y) * y.Evaluate(t),
                                 part->localScale().z});
        }
        co_await Engine::NextFrame{};
    }
}

Engine::Routine PopUpInOutAnimation::ShowSequence(Completion onComplete) {
    const auto data = _popUpAnimationDataSO;
    SetInteractable(false);
    for (std::size_t i = 0; i < _objects.size(); ++i) {
        if (const auto& part = _objects[i]) {
            part->gameObject()->SetActive(true);
            StartCoroutine(ScalePart(part, true));
        }
        // The wait follows every slot, an empty one and the last one included: three slots at 0.1
        // take about 0.3 seconds before the popup becomes interactable.
        co_await Engine::WaitForSecondsRealtime{data->interval.x};
    }
    // Interactable one frame after the last interval, whether or not the last part has finished.
    co_await Engine::NextFrame{};
    SetInteractable(true);
    // Taken before the callback, which may destroy the popup; afterwards members are touched only
    // if the reference still holds.
    const Engine::Ref<PopUpInOutAnimation> self(this);
    if (onComplete) onComplete();
    if (self) BlockInput(false);
}

Engine::Routine PopUpInOutAnimation::HideSequence(Completion onComplete) {
    const auto data = _popUpAnimationDataSO;
    BlockInput(true);
    SetInteractable(false);
    // The index is tested before it is lowered, so three parts give 2, 1, 0 and the unsigned value
    // never wraps inside the body. An empty list goes straight to the callback and the
    // deactivation.
    for (std::size_t i = _objects.size(); i-- > 0;) {
        StartCoroutine(ScalePart(_objects[i], false));
        if (i > 0) {
            co_await Engine::WaitForSecondsRealtime{data->interval.y};
        } else {
            StartCoroutine(FadeBackground(false));
            // The first part goes last and needs speed.y to finish before the popup is
            // deactivated. With an interval of 0.1 and a speed of 0.3 the wait is 0.4 seconds, and
            // the background fade has that same time.
            co_await Engine::WaitForSecondsRealtime{data->interval.y + data->speed.y};
        }
    }
    const Engine::Ref<PopUpInOutAnimation> self(this);
    if (onComplete) onComplete();
    if (!self) co_return;
    BlockInput(false);
    gameObject()->SetActive(false);
}

}  // namespace Kovra::Verivi
