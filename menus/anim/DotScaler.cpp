/*
 * Pulses a dot by driving its scale and alpha together, up and then down. ScaleAnimation ends by
 * starting itself again through DoScaleAnimation, so later pulses are the dot's own routines,
 * whoever started the first.
 */
#include "menus/anim/DotScaler.h"

#include "engine/math/Mathf.h"
#include "engine/object/Transform.h"
#include "engine/routine/Waits.h"
#include "engine/time/Time.h"

namespace UIEffects {

void DotScaler::setup() { image = GetComponent<Engine::UI::Image>(); }

void DotScaler::DoScaleAnimation() { StartCoroutine(ScaleAnimation()); }

void DotScaler::Show(float scale, float alpha) {
    transform()->setLocalScale(Engine::Vector3::one() * scale);
    if (image) image->color.a = alpha;
}

Engine::Routine DotScaler::ScaleAnimation() {
    // The wave's first pulses run as the handler's routines, which outlive a dot destroyed alone.
    const Engine::Ref<DotScaler> self(this);
    if (image) image->color = Engine::Color::white();
    Show(0.0f, 1.0f);
    float t = 0.0f;
    while (t < 1.0f) {
        t += Engine::Time::deltaTime() / time;
        // The last step can overshoot: 0.99 plus 0.02 still shows as 1.
        Show(Engine::Mathf::Clamp01(t), Engine::Mathf::Clamp01(t));
        co_await Engine::NextFrame{};
        // The dot may be gone after a wait, so this is tested before a member is touched.
        if (!self) co_return;
    }
    t = 0.0f;
    while (t < 1.0f) {
        t += Engine::Time::deltaTime() / time;
        Show(1.0f - Engine::Mathf::Clamp01(t), 1.0f - Engine::Mathf::Clamp01(t));
        co_await Engine::NextFrame{};
        if (!self) co_return;
    }
    DoScaleAnimation();
}

}  // namespace UIEffects
