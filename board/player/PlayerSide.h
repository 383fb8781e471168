#pragma once

#include <vector>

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
};

}  // namespace Kovra::Verivi
