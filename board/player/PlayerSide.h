#pragma once

#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/object/Transform.h"
#include "engine/render/SpriteRenderer.h"

namespace Kovra::Verivi {

class BasePlayer;

enum class PlayerSideType { NONE = 0, FRONT = 1, BACK = 2, LEFT = 3, RIGHT = 4 };

// One seat at the board with the two ends of its striker baseline. Kept in the header: the board
// builds its seats without the players' library.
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
    // The point projected onto the baseline: its local x kept between the two ends, local y and z 0.
    Engine::Vector3 GetStrikerPosition(Engine::Vector3 point) const {
        const float lx = left->localPosition().x;
        const float rx = right->localPosition().x;
        const float lo = lx < rx ? lx : rx;
        const float hi = lx < rx ? rx : lx;
        float x = transform()->InverseTransformPoint(point).x;
        x = x < lo ? lo : (x > hi ? hi : x);
        return transform()->TransformPoint({x, 0.0f, 0.0f});
    }
    void ActivateSideColor(bool on) {
        for (const auto& mark : srColors) {
            if (mark) mark->gameObject()->SetActive(on);
        }
    }
    void SetSideColor(Engine::Color c) {
        for (const auto& mark : srColors) {
            if (mark) mark->setColor(c);
        }
    }
    void Init(BasePlayer* player) { (void)player; }
};

}  // namespace Kovra::Verivi
