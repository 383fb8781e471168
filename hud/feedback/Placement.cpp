/*
 * Puts nodes on world points and computes curved flight paths, where ArcMidpoint supplies the
 * control point that Bezier takes as b.
 */
#include "hud/feedback/Placement.h"

#include "engine/object/Transform.h"
#include "menus/anim/LocalPosition.h"

namespace Kovra::Verivi::Feedback {

void PlaceAt(Engine::Transform& node, Engine::Vector3 world) {
    Engine::Transform* parent = node.parent();
    SetLocalPosition(node, parent != nullptr ? parent->InverseTransformPoint(world) : world);
}

Engine::Vector3 Bezier(Engine::Vector3 a, Engine::Vector3 b, Engine::Vector3 c, float t) {
    const float u = 1.0f - t;
    // The weights sum to 1. At t = 0.5 they are 0.25, 0.5 and 0.25, so the curve passes halfway
    // between the chord's middle and b.
    return a * (u * u) + b * (2.0f * u * t) + c * (t * t);
}

Engine::Vector3 ArcMidpoint(Engine::Vector3 start, Engine::Vector3 end, float magnitude) {
    const Engine::Vector3 d = start - end;
    const Engine::Vector3 middle = (start + end) * 0.5f;
    if (d.magnitude() <= 0.00001f) return middle;
    return middle + Engine::Vector3{-d.z, d.y, d.x} * magnitude;
}

}  // namespace Kovra::Verivi::Feedback
