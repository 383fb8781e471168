#pragma once

#include "engine/math/Vector2.h"

namespace Engine {
class Transform;
}

namespace Kovra::Verivi {
class PopupBoxView;
}

namespace Prefabs {

// The centre message at `at` of its parent: a dark pill that pops in and out, its text, the row of
// puck icons between two texts (the wicket puck, or the four run pucks 1, 2, 4 and 6), and a twinkle
// of stars either side for a covered queen. Hidden until a message comes.
Kovra::Verivi::PopupBoxView* CreatePopupBox(Engine::Transform* parent, Engine::Vector2 at);

}  // namespace Prefabs
