#pragma once

#include "board/physics/PhysicsFeedback.h"
#include "board/physics/PhysicsManager.h"
#include "board/physics/PhysicsModelAssets.h"
#include "board/physics/PhysicsPool.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"

namespace kovra::Verivi2D::Managers {

// The board's fixed step in the scene. Order within one fixed step of the engine:
//   1. this component (kExecutionOrder) moves every body once;
//   2. the four pockets (VeriviHole::kExecutionOrder), in hierarchy order, test the moved bodies;
//   3. everything else's fixed updates (coin shadows);
//   4. the engine's trigger areas, so the walls see the positions after the pockets took theirs;
//   5. routines waiting for fixed steps (a pocket's five-step wait).
// Steps 1 to 3 are set by execution order; 4 and 5 are the engine's own order after fixed updates.
// Both phones of a match therefore take the same coins off the board in the same step.
class PhysicsManager : public Engine::Component, public Physics::PhysicsFeedback {
public:
    static constexpr int kExecutionOrder = -200;
    static inline Engine::Ref<PhysicsManager> Instance;

    PhysicsManager();
    ~PhysicsManager() override;
    int ExecutionOrder() const override { return kExecutionOrder; }

    Physics::PhysicsManager& manager() { return manager_; }
    Physics::PhysicsModelAssets& models() { return models_; }

    void RotateObject(Physics::Rigidbody& body) override;
    void PlayPuckPuckImpact() override;
    void PlayPuckWallImpact() override;

protected:
    void FixedUpdate() override;

private:
    // The pool and models go after the manager that points at them.
    Physics::PhysicsManager manager_;
    Physics::PhysicsPool pool_;
    Physics::PhysicsModelAssets models_;
};

}  // namespace kovra::Verivi2D::Managers
