/*
 * Makes the separate pieces a rig needs when it does without the full board: a physics manager, a
 * front seat and single pucks. The scene objects are created in the engine's world and returned as
 * plain pointers, while the physics manager belongs to the caller.
 */
#include "tests/ai/support/SeatParts.h"

#include <string>

#include "engine/object/GameObject.h"
#include "engine/query2d/Collider2D.h"

namespace AiTesting {

using namespace Kovra::Verivi;
using Engine::Vector3;

std::unique_ptr<kovra::Verivi2D::Physics::PhysicsManager> StrikerPhysics(kovra::Verivi2D::Physics::BasePhysicsSystem& model) {
    auto physics = std::make_unique<kovra::Verivi2D::Physics::PhysicsManager>();
    model.strikerMass = 1.0f;
    model.puckMass = 1.0f;
    model.strikerForceLowerLimit = 2.0f;
    model.strikerForceUpperLimit = 20.0f;
    model.velocityOfStrikerToBePocketed = 3.0f;
    // The manager points at the caller's model, which must therefore outlive it.
    physics->physicsSystem = &model;
    return physics;
}

PlayerSide* FrontSeat() {
    auto* sideObject = Engine::GameObject::Create("Side");
    sideObject->transform()->setPosition({0, -3.4f, 0});
    auto* side = sideObject->AddComponent<PlayerSide>();
    side->type = PlayerSideType::FRONT;
    for (float x : {-2.6f, 2.6f}) {
        auto* end = Engine::GameObject::Create(x < 0 ? "Left" : "Right", sideObject->transform());
        // The ends are local to the seat, so the left one lies at (-2.6, -3.4) in the world.
        end->transform()->setLocalPosition({x, 0, 0});
        (x < 0 ? side->left : side->right) = end->transform();
    }
    return side;
}

Coin* AddPuck(Vector3 at, CoinType type) {
    auto* go = Engine::GameObject::Create("Coin");
    go->setLayer(kPuck);
    go->transform()->setPosition(at);
    go->AddComponent<Engine::CircleCollider2D>()->radius = Coin::RADIUS;
    auto* coin = go->AddComponent<Coin>();
    coin->type = type;
    coin->isActive = true;
    return coin;
}

}  // namespace AiTesting
