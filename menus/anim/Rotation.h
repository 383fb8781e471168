#pragma once

#include "engine/math/Vector3.h"
#include "engine/object/Component.h"

// A constant spin of its node about its own axes, on game time.
class Rotation : public Engine::Component {
public:
    // Euler degrees per second, before `speed`.
    Engine::Vector3 direction;
    float speed = 1.0f;

protected:
    void Update() override;
};
