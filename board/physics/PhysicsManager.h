#pragma once

#include <functional>
#include <utility>
#include <vector>

#include "assets/physics/ShippedPhysicsData.h"
#include "board/physics/BodyTable.h"
#include "engine/object/Binding.h"

namespace kovra::Verivi2D::Physics {

class BasePhysicsSystem;
class Collider;
class PhysicsBoard;
class PhysicsFeedback;

// The single physics manager: the active model, the registered colliders and the fixed step that
// moves every body once. A plain class; the engine's fixed-step component wraps it and calls
// FixedUpdate once per fixed step of game time.
class PhysicsManager {
public:
    // Names the manager from its construction to its destruction.
    static inline Engine::Binding<PhysicsManager> Instance;

    // The length of every fixed step in seconds; the models' conversions depend on it.
    static constexpr float FixedDeltaTime() { return ShippedPhysicsData::kFixedDeltaTime; }
    // Steps from the hit after which a shot can be found to have broken the rack (1.0 s).
    static constexpr int kBreakTestSteps = 50;

    // Checks the floating-point environment and logs an error when it is not the default one.
    PhysicsManager();
    ~PhysicsManager();
    PhysicsManager(const PhysicsManager&) = delete;
    PhysicsManager& operator=(const PhysicsManager&) = delete;

    BasePhysicsSystem* physicsSystem = nullptr;
    std::vector<BasePhysicsSystem*> allPhysicsSystems;
    std::vector<Collider*> colliderLoops;  // registration order
    // Whether a shot of this match has broken the rack; see OnStrikerHit. The rules clear it at
    // match start and restore it on rejoin.
    bool isBreakHappened = false;

    static int SubscribeOnFixedUpdate(std::function<void()> handler);
    static void UnsubscribeOnFixedUpdate(int token);
    static void RaiseOnFixedUpdate();

    void RegisterCollider(Collider* collider);
    void DeregisterCollider(Collider* collider);
    // A destroyed collider leaves every other body's touching list as well.
    void ForgetCollider(Collider* collider);

    void SetBoard(PhysicsBoard* board) { board_ = board; }
    PhysicsBoard* board() const { return board_; }
    void SetFeedback(PhysicsFeedback* feedback) { feedback_ = feedback; }
    PhysicsFeedback* feedback() const { return feedback_; }
    bool IsFloatEnvironmentSound() const { return floatEnvironmentSound_; }

    // One fixed step: every registered collider once, coins by board index, then strikers by
    // seat (registration order breaks ties). The order is canonical rather than the order of
    // registration, which differs between two phones once a coin is re-enabled on only one.
    // Then the break test of the running shot.
    void FixedUpdate();

    // Starts the step count of a shot. The break test runs inside the fixed step, from the
    // kBreakTestSteps-th step after the hit: with the striker at rest and a coin still moving,
    // isBreakHappened is set and takes effect from the next step on both phones alike.
    void OnStrikerHit();
    int FixedStepsSinceHit() const { return stepsSinceHit_; }

    // The board's bodies as the contact search reads them. Inside FixedUpdate the table is built
    // once and each body's slot is read again after its own part of the step, the only place a
    // step moves it; called outside a step (a single body's search), it is built afresh.
    BodyTable& BodiesForSearch();

    float GetDynamicFrictionCurveFactor(float speed, bool isStriker) const;
    float GetMomentumTransferFactor(float angle) const;
    float GetInertialForcePercentage(float mass, bool isStriker) const;

private:
    void BuildStepOrder();
    void RunBreakTest();

    PhysicsBoard* board_ = nullptr;
    PhysicsFeedback* feedback_ = nullptr;
    bool floatEnvironmentSound_ = true;
    std::vector<Collider*> stepOrder_;  // this step's order; entries deregistered mid-step are null
    BodyTable bodies_;
    bool stepping_ = false;
    bool shotRunning_ = false;
    int stepsSinceHit_ = 0;

    static std::vector<std::pair<int, std::function<void()>>> onFixedUpdate_;
    static int nextToken_;
    // Last, so the manager stops being named before any of its parts goes.
    Engine::Binding<PhysicsManager>::Scope binding_{Instance, *this};
};

}  // namespace kovra::Verivi2D::Physics
