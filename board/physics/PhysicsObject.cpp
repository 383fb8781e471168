/*
 * Stores the name and starting position; component pointers stay null until components attach.
 */
#include "board/physics/PhysicsObject.h"

namespace kovra::Verivi2D::Physics {

PhysicsObject::PhysicsObject(std::string name, Engine::Vector3 position)
    : name_(std::move(name)), position_(position) {}

PhysicsObject::~PhysicsObject() = default;

}  // namespace kovra::Verivi2D::Physics
