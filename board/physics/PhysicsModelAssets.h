#pragma once

#include "board/physics/DifferentialPhysics.h"
#include "board/physics/NormalPhysicsExtensionSystem.h"
#include "board/physics/NormalPhysicsSystem.h"
#include "board/physics/SliderPhysicsSystem.h"

namespace kovra::Verivi2D::Physics {

class Collider;
class PhysicsManager;
class Rigidbody;

// The four model assets filled with the shipped data, and the editor values of the bodies.
class PhysicsModelAssets {
public:
    PhysicsModelAssets();
    PhysicsModelAssets(const PhysicsModelAssets&) = delete;
    PhysicsModelAssets& operator=(const PhysicsModelAssets&) = delete;

    NormalPhysicsSystem normal;
    NormalPhysicsExtensionSystem extension;
    DifferentialPhysics differential;
    SliderPhysicsSystem slider;

    // Lists all four for the developer switch and makes the base model the active one.
    void InstallInto(PhysicsManager& manager);

    static void ApplyStrikerValues(Collider& collider, Rigidbody& body);
    static void ApplyCoinValues(Collider& collider, Rigidbody& body);
};

}  // namespace kovra::Verivi2D::Physics
