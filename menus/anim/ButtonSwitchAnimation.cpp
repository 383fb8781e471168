/*
 * Shows the active buttons in turn. Switching picks the next one, starts a separate coroutine to
 * grow it, waits, and starts another to shrink it, until no button is active; the next enable
 * starts it again from the kept index.
 */
#include "menus/anim/ButtonSwitchAnimation.h"

#include <algorithm>

#include "engine/object/Transform.h"
#include "engine/routine/Waits.h"
#include "engine/time/Time.h"

void ButtonSwitchAnimation::OnEnable() {
    for (const auto& button : _buttons) {
        if (button) button->transform()->setLocalScale(Engine::Vector3::zero());
    }
    StartCoroutine(Switching());
}

bool ButtonSwitchAnimation::AnyButtonShown() const {
    return std::any_of(_buttons.begin(), _buttons.end(), [](const auto& b) { return b && b->activeInHierarchy(); });
}

Engine::Routine ButtonSwitchAnimation::Switching() {
    while (AnyButtonShown()) {
        const int count = static_cast<int>(_buttons.size());
        // Brings any index into range: with three buttons, -1 becomes 2 and 4 becomes 1. The count
        // is not zero here, since an active button was just found.
        i = ((i % count) + count) % count;
        // Must end, because AnyButtonShown found an active button and nothing has waited since.
        while (!_buttons[static_cast<std::size_t>(i)] || !_buttons[static_cast<std::size_t>(i)]->activeInHierarchy()) {
            i = (i + 1) % count;
        }
        const Engine::Ref<Engine::GameObject> current = _buttons[static_cast<std::size_t>(i)];
        StartCoroutine(ScaleButton(current, 0.0f, 1.0f));
        co_await Engine::WaitForSeconds{TURN_SECONDS};
        // Not awaited, so the next button grows while this one shrinks.
        StartCoroutine(ScaleButton(current, 1.0f, 0.0f));
        i = (i + 1) % count;
    }
}

Engine::Routine ButtonSwitchAnimation::ScaleButton(Engine::Ref<Engine::GameObject> button, float from, float to) {
    float t = 0.0f;
    while (t < 1.0f) {
        // scaleSpeed divides, so it is a duration: 0.5 takes half a second of real time.
        t += Engine::Time::unscaledDeltaTime() / scaleSpeed;
        if (button) button->transform()->setLocalScale(Engine::Vector3::one() * (from + (to - from) * _scaleCurve.Evaluate(t)));
        co_await Engine::NextFrame{};
    }
}
