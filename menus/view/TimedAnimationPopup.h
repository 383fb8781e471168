#pragma once

#include <string>

#include "engine/anim/Animation.h"
#include "engine/object/Event.h"
#include "engine/object/Ref.h"
#include "engine/routine/Routine.h"
#include "menus/view/BaseView.h"

namespace Kovra::Verivi {

// A popup that plays a named in-animation after a delay, stays for a fixed time and leaves through
// a named out-animation, or at once when it has none (the wicket popup of a cricket match). It
// sits with the view base so the match screen can hold one.
class TimedAnimationPopup : public BaseView {
public:
    // The name that means "no out-animation".
    static constexpr const char* kNone = "None";

    Engine::Ref<Engine::Animator> animator;
    // Seconds of game time before the in-animation.
    float delay = 0.0f;
    // Seconds the popup stays after its in-animation starts.
    float inTime = 1.0f;
    float outTime = 0.0f;
    std::string inAnimationName;
    std::string outAnimationName = kNone;
    Engine::Event<> onPlayEvent;
    Engine::Event<> onOverEvent;

    // Starts from the beginning, also when a pop-in or pop-out is under way.
    void ShowView() override;
    void HideView() override;
    // Takes the animator of its own object.
    void SetValues();

private:
    Engine::Routine PopIn();
    Engine::Routine PopOut();
    void Play(const std::string& state);
};

}  // namespace Kovra::Verivi
