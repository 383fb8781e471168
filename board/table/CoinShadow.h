#pragma once

#include "engine/math/Vector3.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/object/Transform.h"

namespace Kovra::Verivi {

class Coin;

// The offset shadow of a puck, cast away from the board's light.
class CoinShadow : public Engine::Component {
public:
    static constexpr int kDirectionalLight = 1;

    int type = kDirectionalLight;  // the kind of the board light
    Engine::Ref<Engine::Transform> transformShadow;
    Engine::Vector3 lightDirection;
    float lastUpdateTime = 0.0f;
    Engine::Ref<Coin> coin;

    void SetLighting();
    void CalculateLightDirection();
    void SetPosition();
    Engine::Vector3 LinePlaneIntersaction() const;

protected:
    void Start() override;
    void FixedUpdate() override;
};

}  // namespace Kovra::Verivi
