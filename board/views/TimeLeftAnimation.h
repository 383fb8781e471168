#pragma once

#include "engine/object/Component.h"
#include "engine/object/GameObject.h"

namespace Kovra::Verivi {

// The blinking turn-time warning overlay of the match screen; it blinks while its object is active.
class TimeLeftAnimation : public Engine::Component {
public:
    bool isShown = false;
    float remainingTime = 0.0f;

    virtual void Show(float time) {
        isShown = true;
        remainingTime = time;
        gameObject()->SetActive(true);
    }
    virtual void Hide() {
        isShown = false;
        gameObject()->SetActive(false);
    }
};

}  // namespace Kovra::Verivi
