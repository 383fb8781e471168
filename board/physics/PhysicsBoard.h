#pragma once

#include <array>
#include <vector>

#include "engine/math/Vector2.h"

namespace kovra::Verivi2D::Physics {

class CollidableComponent;

// What the physics reads of the board in play. The board owns these values and keeps the list;
// only bodies in `collidableComponents` can be met by another body. A body joins the list through
// AddCollidable and leaves it when it goes; a board that goes first tells its bodies and the
// physics manager, so neither reaches back into it.
class PhysicsBoard {
public:
    PhysicsBoard() = default;
    ~PhysicsBoard();
    PhysicsBoard(const PhysicsBoard&) = delete;
    PhysicsBoard& operator=(const PhysicsBoard&) = delete;

    void AddCollidable(CollidableComponent* component);
    void RemoveCollidable(CollidableComponent* component);

    std::vector<CollidableComponent*> collidableComponents;
    Engine::Vector2 horizontalLimitsOfVerivi;  // x: smallest, y: largest x a rim may reach
    Engine::Vector2 verticalLimitsOfVerivi;    // x: smallest, y: largest y a rim may reach
    // One unit normal per wall index: 0 largest x, 1 largest y, 2 smallest x, 3 smallest y.
    std::array<Engine::Vector2, 4> veriviNormals{};
};

}  // namespace kovra::Verivi2D::Physics
