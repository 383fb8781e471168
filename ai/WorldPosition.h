#pragma once

#include "engine/math/Vector3.h"
#include "engine/object/Component.h"
#include "engine/object/Transform.h"

namespace Kovra::Verivi {

// Where a shot's coin or pocket stands now; the origin when the shot names none.
inline Engine::Vector3 WorldPosition(const Engine::Component* c) {
    return c != nullptr ? c->transform()->position() : Engine::Vector3::zero();
}

}  // namespace Kovra::Verivi
