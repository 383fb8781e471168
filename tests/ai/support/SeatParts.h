#pragma once

#include <memory>

#include "board/physics/BasePhysicsSystem.h"
#include "board/physics/PhysicsManager.h"
#include "board/player/PlayerSide.h"
#include "board/table/Coin.h"
#include "engine/math/Vector3.h"

namespace AiTesting {

// Layers of the query colliders the rigs' coins and striker use.
inline constexpr int kPuck = 8, kStrikerLayer = 9, kHole = 10, kBorder = 11;

// A physics model for the striker's body to wake with.
std::unique_ptr<kovra::Verivi2D::Physics::PhysicsManager> StrikerPhysics(kovra::Verivi2D::Physics::BasePhysicsSystem& model);
// A front seat whose baseline runs at y = −3.4 from x = −2.6 to 2.6, its origin on the baseline.
Kovra::Verivi::PlayerSide* FrontSeat();
// An active coin with its query collider.
Kovra::Verivi::Coin* AddPuck(Engine::Vector3 at, Kovra::Verivi::CoinType type);

}  // namespace AiTesting
