#pragma once

#include "engine/math/Vector3.h"
#include "engine/object/Transform.h"
#include "engine/ui/RectTransform.h"

namespace Kovra::Verivi {

// Moves a node to a local position. A UI node's place follows from its anchored position (the
// layout works it out again every frame), so that is moved by the same amount.
inline void SetLocalPosition(Engine::Transform& node, Engine::Vector3 position) {
    if (auto* rect = dynamic_cast<Engine::RectTransform*>(&node)) {
        const Engine::Vector3 was = node.localPosition();
        rect->setAnchoredPosition(rect->anchoredPosition() + Engine::Vector2{position.x - was.x, position.y - was.y});
    }
    node.setLocalPosition(position);
}

}  // namespace Kovra::Verivi
