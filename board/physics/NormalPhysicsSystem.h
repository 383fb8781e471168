#pragma once

#include "board/physics/BasePhysicsSystem.h"

namespace kovra::Verivi2D::Physics {

// The base model as it ships: a shot is a force, friction is a force, the smoothing places bodies.
class NormalPhysicsSystem : public BasePhysicsSystem {};

}  // namespace kovra::Verivi2D::Physics
