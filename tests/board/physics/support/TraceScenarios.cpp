/*
 * Builds small boards with scripted shots and steps the physics until the discs stop, writing the
 * moving discs' state as text after each step. RunScenario makes a fresh TraceBoard, lets the
 * scenario place its bodies and shoot, then TraceToRest drives the steps and collects the lines.
 * Floats are written as raw bits, so two traces match only when the arithmetic agreed to the last
 * bit. Discs are stepped and printed from shared board state, and the order in which they were
 * added is the order of their lines.
 */
#include "tests/board/physics/support/TraceScenarios.h"

#include <bit>
#include <cstdint>
#include <cstdio>

#include "board/physics/BasePhysicsSystem.h"
#include "board/physics/RoundValueHelper.h"
#include "engine/math/DetMath.h"

namespace physics_test {

using Engine::Vector3;

TraceBoard::TraceBoard() {
    models.InstallInto(manager);
    board.horizontalLimitsOfVerivi = {-kLimit, kLimit};
    board.verticalLimitsOfVerivi = {-kLimit, kLimit};
    // Inward normals in wall order: right, top, left, bottom. Touching borders are reported by
    // this index, so the top wall is 1.
    board.veriviNormals = {Engine::Vector2{-1.0f, 0.0f}, Engine::Vector2{0.0f, -1.0f}, Engine::Vector2{1.0f, 0.0f},
                           Engine::Vector2{0.0f, 1.0f}};
    manager.SetBoard(&board);
}

TraceBoard::~TraceBoard() {
    // Bodies go before the manager and the board that they deregister from.
    bodies.clear();
}

Body& TraceBoard::Add(std::unique_ptr<Body> body) {
    // The body lives on the heap, so this reference stays valid after the pointer moves into the
    // vector and when the vector grows.
    Body& b = *body;
    b.collider.OnEnable();
    b.rigidbody.OnEnable();
    board.AddCollidable(&b.collidable);
    bodies.push_back(std::move(body));
    return b;
}

Body& TraceBoard::AddCoin(int index, float x, float y) {
    auto body = std::make_unique<Body>("Coin" + std::to_string(index), Vector3{x, y, 0.0f});
    ph::PhysicsModelAssets::ApplyCoinValues(body->collider, body->rigidbody);
    body->collider.stepIndex = index;
    return Add(std::move(body));
}

Body& TraceBoard::AddStriker(int seat, float x, float y) {
    auto body = std::make_unique<Body>("Striker" + std::to_string(seat), Vector3{x, y, 0.0f});
    ph::PhysicsModelAssets::ApplyStrikerValues(body->collider, body->rigidbody);
    body->collider.stepIndex = seat;
    return Add(std::move(body));
}

void TraceBoard::Rack() {
    using Engine::DetMath::CosDeg;
    using Engine::DetMath::SinDeg;
    const auto place = [this](int index, float radius, int degrees) {
        // Positions are rounded before a coin is placed, so the rack starts from the same kind of
        // rounded values that the physics uses.
        const Vector3 p = ph::RoundValueHelper::GetRoundedValue(
            Vector3{radius * CosDeg(degrees), radius * SinDeg(degrees), 0.0f});
        AddCoin(index, p.x, p.y);
    };
    AddCoin(0, 0.0f, 0.0f);
    int index = 1;
    // With a coin radius of 0.28, centres 0.57 apart leave the 0.01 gap. Six points on a circle
    // are one radius apart, so ring neighbours keep that gap too.
    for (int k = 0; k < 6; ++k) place(index++, 0.57f, 30 + 60 * k);
    for (int k = 0; k < 6; ++k) place(index++, 1.14f, 30 + 60 * k);
    // These coins fill the spaces between the outer six: 0.98727 is 0.57 times the square root of
    // 3, which puts each one 0.57 from its two outer neighbours.
    for (int k = 0; k < 6; ++k) place(index++, 0.98727f, 60 * k);
}

void TraceBoard::Shoot(Body& striker, float power, Vector3 direction) {
    ph::BasePhysicsSystem& model = *manager.physicsSystem;
    const float force = model.GetStrikerApplyForce(model.strikerForceLowerLimit, model.strikerForceUpperLimit, power);
    model.AddStrikerForce(force, direction, striker.rigidbody);
    manager.OnStrikerHit();
}

void TraceBoard::Step() { manager.FixedUpdate(); }

bool TraceBoard::AllAtRest() const {
    // An empty board counts as being at rest.
    for (const auto& b : bodies) {
        if (!b->rigidbody.isDefault) return false;
    }
    return true;
}

int TraceBoard::RunToRest(int maxSteps) {
    // The check follows the step, so the smallest result is 1 even if nothing was moving. With
    // maxSteps at 0 the result is -1.
    for (int step = 1; step <= maxSteps; ++step) {
        Step();
        if (AllAtRest()) return step;
    }
    return -1;
}

namespace {

void AppendBits(std::string& out, float v) {
    char buffer[12];
    // 1.0f becomes " 3f800000". Unlike decimal text, this keeps 0 and -0 apart. A space, eight
    // digits and the terminator take 10 of the 12 bytes.
    std::snprintf(buffer, sizeof buffer, " %08x", static_cast<unsigned>(std::bit_cast<std::uint32_t>(v)));
    out += buffer;
}

}  // namespace

int TraceBoard::TraceToRest(int maxSteps, std::string& out) {
    for (int step = 1; step <= maxSteps; ++step) {
        Step();
        out += "step " + std::to_string(step) + "\n";
        for (const auto& b : bodies) {
            const ph::Rigidbody& r = b->rigidbody;
            // A disc that stops during this step gets no line, so its final position is not in the
            // trace. The step header is still written.
            if (r.isDefault) continue;
            const Vector3 p = b->object.GetPosition();
            out += b->object.name();
            for (float v : {p.x, p.y, r.positionChangeInEachFixedUpdate.x, r.positionChangeInEachFixedUpdate.y,
                            r.linearVelocity.x, r.linearVelocity.y, r.CurrentKineticEnergy(), r.currentForce.magnitude,
                            r.currentForce.direction.x, r.currentForce.direction.y}) {
                AppendBits(out, v);
            }
            out += "\n";
        }
        if (AllAtRest()) return step;
    }
    return -1;
}

const std::vector<Scenario>& Scenarios() {
    // Built once on first use. The order here is the order in which the traces are printed.
    static const std::vector<Scenario> scenarios = {
        {"break", [](TraceBoard& t) {
             t.Rack();
             t.Shoot(t.AddStriker(0, 0.0f, -3.4f), 1.0f, Vector3{0.0f, 1.0f, 0.0f});
         }},
        {"straight_pot", [](TraceBoard& t) {
             t.AddCoin(0, 2.0f, 2.0f);
             t.Shoot(t.AddStriker(0, -0.5f, -0.5f), 0.6f, Vector3{0.70710677f, 0.70710677f, 0.0f});
         }},
        {"bank_wall_0", [](TraceBoard& t) {
             // Travelling right, the striker would reach x = 4.7 after 5.875 units, with y only at
             // about 0.1, so the right wall comes before the top one.
             t.Shoot(t.AddStriker(0, 0.0f, -3.4f), 0.5f, Vector3{0.8f, 0.6f, 0.0f});
         }},
        {"bank_wall_1", [](TraceBoard& t) {
             t.Shoot(t.AddStriker(0, 1.0f, -3.4f), 0.7f, Vector3{-0.28f, 0.96f, 0.0f});
         }},
        {"bank_wall_2", [](TraceBoard& t) {
             t.Shoot(t.AddStriker(0, 0.0f, -3.4f), 0.5f, Vector3{-0.8f, 0.6f, 0.0f});
         }},
        {"bank_wall_3", [](TraceBoard& t) {
             t.Shoot(t.AddStriker(1, 0.5f, 3.4f), 0.5f, Vector3{0.6f, -0.8f, 0.0f});
         }},
        {"two_contacts", [](TraceBoard& t) {
             // The striker meets both coins in the same step at equal angles.
             t.AddCoin(0, -0.3f, 0.0f);
             t.AddCoin(1, 0.3f, 0.0f);
             t.Shoot(t.AddStriker(0, 0.0f, -3.4f), 0.6f, Vector3{0.0f, 1.0f, 0.0f});
         }},
        {"grazing", [](TraceBoard& t) {
             t.AddCoin(0, 0.62f, 0.0f);
             t.Shoot(t.AddStriker(0, 0.0f, -3.4f), 0.8f, Vector3{0.0f, 1.0f, 0.0f});
         }},
        {"corner", [](TraceBoard& t) {
             t.Shoot(t.AddStriker(0, 3.0f, 3.0f), 0.4f, Vector3{0.70710677f, 0.70710677f, 0.0f});
         }},
        {"blocked_move", [](TraceBoard& t) {
             // The first coin is pushed toward the second, whose rim its next position overlaps.
             t.AddCoin(0, 0.0f, 0.0f);
             t.AddCoin(1, 0.0f, 0.57f);
             t.Shoot(t.AddStriker(0, 0.0f, -2.0f), 0.5f, Vector3{0.0f, 1.0f, 0.0f});
         }},
        {"pocket_speed_limit", [](TraceBoard& t) {
             // Power at which the first speed equals the model's pocket speed for the striker.
             ph::BasePhysicsSystem& m = *t.manager.physicsSystem;
             // Solves force * 0.02 / mass = speed for the force; the next line turns it into a
             // fraction of the force range, 0 at the lower limit and 1 at the upper.
             const float force = (m.velocityOfStrikerToBePocketed * m.strikerMass) / 0.02f;
             const float power = (force - m.strikerForceLowerLimit) / (m.strikerForceUpperLimit - m.strikerForceLowerLimit);
             t.Shoot(t.AddStriker(0, 2.0f, 2.0f), power, Vector3{0.70710677f, 0.70710677f, 0.0f});
         }},
    };
    return scenarios;
}

std::string RunScenario(const Scenario& scenario) {
    TraceBoard board;
    scenario.setUp(board);
    std::string out = "scenario " + scenario.name + "\n";
    // A shot still moving after 2000 steps ends its trace with "rest -1" instead of failing.
    const int steps = board.TraceToRest(2000, out);
    out += "rest " + std::to_string(steps) + "\n";
    return out;
}

}  // namespace physics_test
