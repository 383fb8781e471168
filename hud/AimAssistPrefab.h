#pragma once

#include "engine/math/Vector2.h"

namespace Engine {
class Transform;
}

namespace Kovra::Verivi {
class AimAssistView;
}

namespace Prefabs {

// The aim-assist button at `at` of its parent: a round aim mark on a pill, the cost of the next use
// beside it with the gem icon, and the hint that points at it over a dark backdrop. Hidden until
// an online-looking match shows it.
Kovra::Verivi::AimAssistView* CreateAimAssistButton(Engine::Transform* parent, Engine::Vector2 at);

}  // namespace Prefabs
