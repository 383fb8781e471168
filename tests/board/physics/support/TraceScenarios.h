#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "board/physics/CollidableComponent.h"
#include "board/physics/Collider.h"
#include "board/physics/PhysicsBoard.h"
#include "board/physics/PhysicsManager.h"
#include "board/physics/PhysicsModelAssets.h"
#include "board/physics/PhysicsObject.h"
#include "board/physics/PhysicsPool.h"
#include "board/physics/Rigidbody.h"

namespace physics_test {

namespace ph = kovra::Verivi2D::Physics;

// One disc with its three components, made in the order the scene makes them.
struct Body {
    Body(const std::string& name, Engine::Vector3 position) : object(name, position), rigidbody(object), collider(object), collidable(object) {}
    ph::PhysicsObject object;
    ph::Rigidbody rigidbody;
    ph::Collider collider;
    ph::CollidableComponent collidable;
};

// A board with the shipped models and a square playing area, for scripted shots.
class TraceBoard {
public:
    static constexpr float kLimit = 4.7f;  // rims stay within -kLimit..kLimit on both axes

    TraceBoard();
    ~TraceBoard();

    Body& AddCoin(int index, float x, float y);
    Body& AddStriker(int seat, float x, float y);
    // The opening rack of 19 coins around the centre, with a gap of 0.01 between neighbours.
    void Rack();
    // A shot as the striker plays it: power 0..1 and a unit direction, through the active model.
    void Shoot(Body& striker, float power, Engine::Vector3 direction);
    void Step();
    bool AllAtRest() const;
    // Steps until every body rests; the number of steps, or -1 when maxSteps pass first.
    int RunToRest(int maxSteps);
    // As RunToRest, appending each step's moving bodies as hex bits to `out`.
    int TraceToRest(int maxSteps, std::string& out);

    ph::PhysicsManager manager;
    ph::PhysicsPool pool;
    ph::PhysicsModelAssets models;
    ph::PhysicsBoard board;
    std::vector<std::unique_ptr<Body>> bodies;

private:
    Body& Add(std::unique_ptr<Body> body);
};

struct Scenario {
    std::string name;
    std::function<void(TraceBoard&)> setUp;  // places the bodies and plays the shot
};

const std::vector<Scenario>& Scenarios();
// The whole trace of one scenario, from a fresh board.
std::string RunScenario(const Scenario& scenario);

}  // namespace physics_test
