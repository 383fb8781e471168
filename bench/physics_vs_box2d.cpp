// The board's physics beside Box2D on the same break: the trace board's twenty discs, walls,
// radii and masses, stepped alternately by both in one process and timed in thread CPU time.
// Box2D's linear damping is tuned first so that its break comes to rest after about as many
// steps as ours; the figures are medians over rounds. Prints the time of a step (steps 1-60 of a
// break, where most discs move) and of a whole break to rest, and Box2D's time over ours.
#include <box2d/box2d.h>
#include <time.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>
#include <numbers>
#include <vector>

#include "tests/board/physics/support/TraceScenarios.h"

namespace {

using physics_test::TraceBoard;

constexpr float kDt = 0.02f;
constexpr int kMaxSteps = 2000;
constexpr int kTimedSteps = 60;
constexpr int kRounds = 15;
constexpr int kBreaksPerRound = 20;

double ThreadSeconds() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

double Median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

std::unique_ptr<TraceBoard> OurBreak() {
    auto board = std::make_unique<TraceBoard>();
    board->Rack();
    auto& striker = board->AddStriker(0, 0.0f, -3.4f);
    board->Shoot(striker, 1.0f, {0.0f, 1.0f, 0.0f});
    return board;
}

// One disc as Box2D is given it: where it starts, its size and mass, and its first velocity.
struct Disc {
    b2Vec2 position;
    float radius;
    float mass;
    b2Vec2 velocity;
};

// The discs of our break just after the shot: the same places and sizes, and the velocities of
// their first step (the shot sets a force; the step turns it into a displacement).
std::vector<Disc> DiscsOfTheBreak() {
    const auto start = OurBreak();
    const auto stepped = OurBreak();
    stepped->Step();
    std::vector<Disc> discs;
    for (std::size_t i = 0; i < start->bodies.size(); ++i) {
        const auto& body = *start->bodies[i];
        const Engine::Vector3 p = body.object.GetPosition();
        const Engine::Vector3 v = stepped->bodies[i]->rigidbody.linearVelocity;
        discs.push_back({{p.x, p.y}, body.collider.colliderRadious, body.rigidbody.mass, {v.x / kDt, v.y / kDt}});
    }
    return discs;
}

class Box2DBreak {
public:
    Box2DBreak(const std::vector<Disc>& discs, float damping) : world_(b2Vec2(0.0f, 0.0f)) {
        b2BodyDef wallDef;
        b2Body* walls = world_.CreateBody(&wallDef);
        const float l = TraceBoard::kLimit;
        const b2Vec2 corners[4] = {{-l, -l}, {l, -l}, {l, l}, {-l, l}};
        for (int i = 0; i < 4; ++i) {
            b2EdgeShape edge;
            edge.SetTwoSided(corners[i], corners[(i + 1) % 4]);
            b2FixtureDef fixture;
            fixture.shape = &edge;
            // Our walls keep 85% of the energy.
            fixture.restitution = 0.92f;
            walls->CreateFixture(&fixture);
        }
        for (const Disc& d : discs) {
            b2BodyDef def;
            def.type = b2_dynamicBody;
            def.position = d.position;
            def.linearVelocity = d.velocity;
            def.linearDamping = damping;
            def.angularDamping = damping;
            def.bullet = false;
            b2Body* body = world_.CreateBody(&def);
            b2CircleShape circle;
            circle.m_radius = d.radius;
            b2FixtureDef fixture;
            fixture.shape = &circle;
            fixture.density = d.mass / (std::numbers::pi_v<float> * d.radius * d.radius);
            fixture.restitution = 0.9f;
            fixture.friction = 0.1f;
            body->CreateFixture(&fixture);
            bodies_.push_back(body);
        }
    }

    void Step() { world_.Step(kDt, 8, 3); }

    bool AllAtRest() const {
        return std::none_of(bodies_.begin(), bodies_.end(), [](const b2Body* b) { return b->IsAwake(); });
    }

    int RunToRest(int maxSteps) {
        for (int step = 1; step <= maxSteps; ++step) {
            Step();
            if (AllAtRest()) return step;
        }
        return -1;
    }

private:
    b2World world_;
    std::vector<b2Body*> bodies_;
};

// The damping at which Box2D's break rests after about `targetSteps`: more damping, a shorter
// break. Bisection over a bounded range and count.
float TuneDamping(const std::vector<Disc>& discs, int targetSteps) {
    float low = 0.0f;
    float high = 20.0f;
    for (int i = 0; i < 24; ++i) {
        const float mid = 0.5f * (low + high);
        Box2DBreak b(discs, mid);
        const int steps = b.RunToRest(kMaxSteps);
        if (steps < 0 || steps > targetSteps) {
            low = mid;
        } else {
            high = mid;
        }
    }
    return high;
}

struct Figures {
    double stepSeconds;
    double breakSeconds;
};

template <class Make, class Step, class ToRest>
Figures TimeRound(Make make, Step step, ToRest toRest) {
    double breakTotal = 0.0;
    for (int i = 0; i < kBreaksPerRound; ++i) {
        auto b = make();
        const double start = ThreadSeconds();
        toRest(*b);
        breakTotal += ThreadSeconds() - start;
    }
    double stepTotal = 0.0;
    for (int i = 0; i < kBreaksPerRound; ++i) {
        auto b = make();
        const double start = ThreadSeconds();
        for (int s = 0; s < kTimedSteps; ++s) step(*b);
        stepTotal += ThreadSeconds() - start;
    }
    return {stepTotal / (kBreaksPerRound * kTimedSteps), breakTotal / kBreaksPerRound};
}

}  // namespace

int main() {
    const std::vector<Disc> discs = DiscsOfTheBreak();
    const int ourSteps = OurBreak()->RunToRest(kMaxSteps);
    if (ourSteps < 0) {
        std::fprintf(stderr, "physics_vs_box2d: our break did not come to rest\n");
        return 1;
    }
    const float damping = TuneDamping(discs, ourSteps);
    const int box2dSteps = Box2DBreak(discs, damping).RunToRest(kMaxSteps);
    std::printf("discs %zu, break to rest: ours %d steps, Box2D %d.%d.%d %d steps (linear damping %.4f)\n",
                discs.size(), ourSteps, b2_version.major, b2_version.minor, b2_version.revision, box2dSteps,
                static_cast<double>(damping));

    std::vector<double> ourStep, ourBreak, boxStep, boxBreak;
    for (int r = 0; r < kRounds; ++r) {
        const Figures ours = TimeRound([] { return OurBreak(); }, [](TraceBoard& b) { b.Step(); },
                                       [](TraceBoard& b) { b.RunToRest(kMaxSteps); });
        const Figures box = TimeRound([&] { return std::make_unique<Box2DBreak>(discs, damping); },
                                      [](Box2DBreak& b) { b.Step(); }, [](Box2DBreak& b) { b.RunToRest(kMaxSteps); });
        ourStep.push_back(ours.stepSeconds);
        ourBreak.push_back(ours.breakSeconds);
        boxStep.push_back(box.stepSeconds);
        boxBreak.push_back(box.breakSeconds);
    }
    const double os = Median(ourStep), ob = Median(ourBreak), bs = Median(boxStep), bb = Median(boxBreak);
    std::printf("%-28s %12s %12s %10s\n", "thread CPU, median", "ours", "Box2D", "Box2D/ours");
    std::printf("%-28s %10.3f us %10.3f us %10.2f\n", "step (steps 1-60 of a break)", os * 1e6, bs * 1e6, bs / os);
    std::printf("%-28s %10.1f us %10.1f us %10.2f\n", "break to rest", ob * 1e6, bb * 1e6, bb / ob);
    return 0;
}
