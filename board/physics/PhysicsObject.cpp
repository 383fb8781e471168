#include "board/physics/PhysicsObject.h"

namespace kovra::Verivi2D::Physics {

PhysicsObject::PhysicsObject(std::string name, Engine::Vector3 position)
    : name_(std::move(name)), position_(position) {}

PhysicsObject::~PhysicsObject() = default;

Engine::Vector3 PhysicsObject::GetPosition() const { return position_; }

void PhysicsObject::SetPosition(Engine::Vector3 position) { position_ = position; }

bool PhysicsObject::IsActiveInHierarchy() const { return active_; }

void PhysicsObject::SetActive(bool active) { active_ = active; }

}  // namespace kovra::Verivi2D::Physics
