#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/math/Vector3.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/routine/Routine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "menus/anim/PopUpAnimationDataSO.h"

namespace Kovra::Verivi {

// Makes a popup enter and leave: a dark background fades in while the popup's parts pop in one
// after another, and the hide plays it backwards, last part first. Everything runs on real time,
// so a paused game does not stop popups. A running sequence is never cancelled: a show and a hide
// started close together both run, and the hide's end deactivates the popup.
class PopUpInOutAnimation : public Engine::Component {
public:
    using Completion = std::function<void()>;

    std::shared_ptr<PopUpAnimationDataSO> _popUpAnimationDataSO;
    // The parts, in show order.
    std::vector<Engine::Ref<Engine::RectTransform>> _objects;
    Engine::Ref<Engine::CanvasGroup> _popUpCanvasGroup;
    Engine::Ref<Engine::UI::Image> _blackBG;
    // Swallows taps while the popup animates; may be empty.
    Engine::Ref<Engine::UI::Image> _tapBlockerImage;

    // Activates the popup and plays the show; `OnShowAnimationComplete` (may be empty) runs once
    // the popup is interactable.
    void ShowView(Completion OnShowAnimationComplete);
    // Plays the hide of an active popup; the callback runs just before the popup is deactivated.
    // A hidden popup does nothing and never calls back.
    void HideView(Completion OnHideAnimationComplete);
    void HideView();
    // Deactivates every part at once and runs the callback; the popup itself stays active.
    void OnHideViewWithoutFX(Completion OnHideAnimationComplete);
    // The hidden look: background and opacity at their hidden values, parts at their first scale.
    void InitPopup();
    void SetObjects(std::vector<Engine::Ref<Engine::RectTransform>> list);
    void BlockInput(bool on);

protected:
    // Every activation plays the show, also one made directly on the object.
    void OnEnable() override;

private:
    void SetInteractable(bool on);
    Engine::Routine ShowSequence(Completion onComplete);
    Engine::Routine HideSequence(Completion onComplete);
    Engine::Routine FadeBackground(bool in);
    Engine::Routine ScalePart(Engine::Ref<Engine::RectTransform> part, bool in);

    // True while ShowView activates the object, so its own activation does not show twice.
    bool activatingForShow_ = false;
};

}  // namespace Kovra::Verivi
