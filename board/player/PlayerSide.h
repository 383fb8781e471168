#pragma once

#include <vector>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/object/Transform.h"
#include "engine/render/SpriteRenderer.h"

namespace Kovra::Verivi {

enum class PlayerSideType { NONE = 0, FRONT = 1, BACK = 2, LEFT = 3, RIGHT = 4 };

// One seat at the board with the two ends of its striker baseline.
class PlayerSide : public Engine::Component {
public:
    PlayerSideType type = PlayerSideType::NONE;
    Engine::Ref<Engine::Transform> left;
    Engine::Ref<Engine::Transform> right;
    std::vector<Engine::Ref<Engine::SpriteRenderer>> srColors;

    // The midpoint of the baseline's two ends.
    Engine::Vector3 GetPosition() const { return (left->position() + right->position()) * 0.5f; }
    Engine::Quaternion GetRotation() const { return transform()->rotation(); }
    // The point's local x as a fraction from `left` (0) to `right` (1), clamped.
    float GetNormalizePos(Engine::Vector3 point) const {
        const float lx = left->localPosition().x;
        const float rx = right->localPosition().x;
        if (lx == rx) return 0.0f;
        const float t = (transform()->InverseTransformPoint(point).x - lx) / (rx - lx);
        return t < 0.0f ? 0.0f : (t > 1.0f ? 1.0f : t);
    }
    Engine::Vector3 GetPosFromNormalizeValue(float t) const {
        const float c = t < 0.0f ? 0.0f : (t > 1.0f ? 1.0f : t);
        const Engine::Vector3 a = left->localPosition();
        const Engine::Vector3 b = right->localPosition();
        return transform()->TransformPoint(a + (b - a) * c);
    }
};

}  // namespace Kovra::Verivi
