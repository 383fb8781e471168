#pragma once

#include "engine/math/Vector2.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/ui/RawImage.h"

// Sets a raw image's texture window from one value between a smallest and a largest window.
class RawImageAnimator : public Engine::Component {
public:
    Engine::Ref<Engine::RawImage> image;
    Engine::Vector2 minScale{0.79f, 0.87f};
    Engine::Vector2 maxScale{0.79f, 0.87f};
    Engine::Vector2 minPos{0.09f, 0.01f};
    Engine::Vector2 maxPos{0.09f, 0.01f};
    // The value the window was last authored at.
    float slider = 1.0f;

    void SetValues(float value);
};
