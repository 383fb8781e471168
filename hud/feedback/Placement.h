#pragma once

#include "engine/math/Vector3.h"

namespace Engine {
class Transform;
}  // namespace Engine

namespace Kovra::Verivi::Feedback {

// Puts a node's pivot on a world point; a UI node moves through its anchored position, which its
// rectangle's layout keeps.
void PlaceAt(Engine::Transform& node, Engine::Vector3 world);

// The quadratic Bézier point of (a, b, c) at t.
Engine::Vector3 Bezier(Engine::Vector3 a, Engine::Vector3 b, Engine::Vector3 c, float t);

// The control point of a flight's arc from start to end: the middle, pushed sideways in proportion
// to the distance; a flight of no length has no arc.
Engine::Vector3 ArcMidpoint(Engine::Vector3 start, Engine::Vector3 end, float magnitude);

}  // namespace Kovra::Verivi::Feedback
