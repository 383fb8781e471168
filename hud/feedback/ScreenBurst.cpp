/*
 * Animates the burst on one clock: Run moves t from 0 to 1 over the duration and derives from it
 * the ring's scale, the sparks' distance and the fading colour. Play switches the object on and
 * starts Run afresh.
 */
#include "hud/feedback/ScreenBurst.h"

#include <cmath>

#include "engine/math/Mathf.h"
#include "engine/object/GameObject.h"
#include "engine/routine/Waits.h"
#include "engine/time/Time.h"
#include "engine/ui/Image.h"
#include "menus/anim/LocalPosition.h"

namespace Kovra::Verivi {

void ScreenBurst::Play() {
    gameObject()->SetActive(true);
    StopAllCoroutines();
    StartCoroutine(Run());
}

Engine::Routine ScreenBurst::Run() {
    playing_ = true;
    constexpr float kTurn = 6.2831853f;
    for (float t = 0.0f; t < 1.0f;) {
        t = Engine::Mathf::Clamp01(t + Engine::Time::deltaTime() / duration);
        // Fast at first, then slowing: t = 0.5 gives 0.75, so a ring with the default range is at
        // 0.4 + 1.4 * 0.75 = 1.45.
        const float eased = 1.0f - (1.0f - t) * (1.0f - t);
        Engine::Color faded = startColor;
        faded.a *= 1.0f - t;
        if (ring) {
            const float s = ringFrom + (ringTo - ringFrom) * eased;
            ring->transform()->setLocalScale({s, s, 1.0f});
            ring->color = faded;
        }
        for (std::size_t i = 0; i < sparks.size(); ++i) {
            if (!sparks[i]) continue;
            // Sparks are spread evenly round the circle: with 8, each is 45 degrees from the next.
            const float angle = kTurn * static_cast<float>(i) / static_cast<float>(sparks.size());
            SetLocalPosition(*sparks[i]->transform(), {std::cos(angle) * spread * eased, std::sin(angle) * spread * eased, 0.0f});
            sparks[i]->color = faded;
        }
        co_await Engine::NextFrame{};
    }
    playing_ = false;
    if (destroyWhenDone) Engine::Object::Destroy(gameObject());
    else gameObject()->SetActive(false);
}

}  // namespace Kovra::Verivi
