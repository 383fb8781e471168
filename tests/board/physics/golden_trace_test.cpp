/*
 * Replays scripted shots and compares their trace text with stored files, then checks the shipped
 * tuning data by playing opening shots and sampling the models' curves. Each scripted shot goes
 * from Scenario to RunScenario to one string, which must equal the file of the same name. The data
 * tests build a TraceBoard, rack it, add a striker, shoot and then step, in that order. The grid
 * makes a new board for each shot, so one shot cannot affect the next.
 */
#include <fstream>
#include <sstream>

#include <gtest/gtest.h>

#include "tests/board/physics/support/TraceScenarios.h"
#include "engine/math/DetMath.h"

namespace {

using namespace physics_test;
using Engine::Vector3;

// A file that cannot be opened gives an empty string, not an error, so the caller has to test for
// empty. Binary mode keeps line ends as they are stored, which a byte comparison needs.
std::string ReadFile(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

// The checked-in traces were made by `physics_trace --write`; any change of a bit in any step
// of any body shows here. Regenerate them only for an intended change of the physics.
TEST(GoldenTraceTest, EveryScriptedShotMatchesItsCheckedInTraceByteForByte) {
    for (const Scenario& scenario : Scenarios()) {
        const std::string expected = ReadFile(std::string(VERIVI_PHYSICS_GOLDEN_DIR) + "/" + scenario.name + ".trace");
        ASSERT_FALSE(expected.empty()) << scenario.name;
        const std::string actual = RunScenario(scenario);
        // Comparing inside EXPECT_TRUE keeps a failure message short; EXPECT_EQ would print both
        // traces.
        EXPECT_TRUE(actual == expected) << scenario.name << ": trace differs from the golden file";
        // Tested apart from the comparison, so a golden file that itself holds this text cannot
        // make the scenario pass.
        EXPECT_EQ(actual.find("rest -1"), std::string::npos) << scenario.name;
    }
}

// Shots over power, angle and striker position on the opening rack all come to rest within a
// budget of 10 s of game time, and the break spreads the rack.
TEST(ShippedDataTest, GridOfOpeningShotsComesToRestWithinTheBudget) {
    // Five powers from 0.2 to 1.0, seven angles and three positions make 105 shots. The largest
    // step count is only recorded as a test property, not checked against a limit.
    int worst = 0;
    for (int p = 1; p <= 5; ++p) {
        for (int angle = 45; angle <= 135; angle += 15) {
            for (int x = -2; x <= 2; x += 2) {
                TraceBoard t;
                t.Rack();
                Body& s = t.AddStriker(0, static_cast<float>(x), -3.4f);
                t.Shoot(s, static_cast<float>(p) / 5.0f,
                        Vector3{Engine::DetMath::CosDeg(angle), Engine::DetMath::SinDeg(angle), 0.0f});
                // 500 steps for 10 s means 0.02 s a step. A result of zero or less fails the shot.
                const int steps = t.RunToRest(500);
                EXPECT_GT(steps, 0) << "power " << p << " angle " << angle << " x " << x;
                worst = steps > worst ? steps : worst;
            }
        }
    }
    RecordProperty("worst_steps", worst);
}

TEST(ShippedDataTest, FullPowerBreakSpreadsTheRackAndMostCoinsRestWithinFourSeconds) {
    TraceBoard t;
    t.Rack();
    Body& s = t.AddStriker(0, 0.0f, -3.4f);
    t.Shoot(s, 1.0f, Vector3{0.0f, 1.0f, 0.0f});
    int movingAfterFourSeconds = 0;
    // At 0.02 s a step, 200 steps are the four seconds.
    for (int step = 1; step <= 200; ++step) t.Step();
    for (const auto& b : t.bodies) movingAfterFourSeconds += b->rigidbody.isDefault ? 0 : 1;
    EXPECT_LE(movingAfterFourSeconds, 3);
    int spread = 0;
    for (const auto& b : t.bodies) {
        const Vector3 p = b->object.GetPosition();
        // Compares squared lengths, so no root is needed: a coin at (1.5, 1.5) gives 4.5 and
        // counts, one at (1.4, 1.4) gives 3.92 and does not.
        if (!b->rigidbody.isStriker && (p.x * p.x + p.y * p.y) > 2.0f * 2.0f) ++spread;
    }
    EXPECT_GE(spread, 8);
}

TEST(ShippedDataTest, CurvesAreFiniteAndNonNegativeWhereTheyFeedEnergies) {
    TraceBoard t;
    const auto check = [](const Engine::AnimationCurve& curve, float from, float to, const char* name) {
        // Takes 1001 samples with both ends included; over -1 to 1, i = 500 reads the curve at 0.
        for (int i = 0; i <= 1000; ++i) {
            const float x = from + (to - from) * (static_cast<float>(i) / 1000.0f);
            const float v = curve.Evaluate(x);
            EXPECT_TRUE(std::isfinite(v) && v >= 0.0f) << name << " at " << x << " = " << v;
        }
    };
    for (ph::BasePhysicsSystem* m : {static_cast<ph::BasePhysicsSystem*>(&t.models.normal),
                                     static_cast<ph::BasePhysicsSystem*>(&t.models.extension),
                                     static_cast<ph::BasePhysicsSystem*>(&t.models.differential),
                                     static_cast<ph::BasePhysicsSystem*>(&t.models.slider)}) {
        check(m->energyTransferCurve, -1.0f, 1.0f, "energyTransferCurve");
        check(m->inertialForcePercentageCurve, 0.0f, 1.0f, "inertialForcePercentageCurve");
        check(m->strikerInertialForcePercentageCurve, 0.0f, 1.0f, "strikerInertialForcePercentageCurve");
        check(m->dynamicFrictionCurve, 0.0f, 1.0f, "dynamicFrictionCurve");
        check(m->momentumTransferCurve, 0.0f, 1.0f, "momentumTransferCurve");
        // The weakest shot must beat the striker's static friction or it starts backwards.
        EXPECT_GT(m->strikerForceLowerLimit, 9.8f * m->strikerMass * 0.1f);
    }
    check(t.models.extension.strikerApplyForceCurve, 0.0f, 1.0f, "strikerApplyForceCurve");
    check(t.models.differential.frictionEnergyCurve, 0.0f, 100.0f, "frictionEnergyCurve");
    check(t.models.differential.puckFrictionEnergyCurve, 0.0f, 100.0f, "puckFrictionEnergyCurve");
    check(t.models.differential.energyDisplacementCurve, 0.0f, 1.0f, "energyDisplacementCurve");
    check(t.models.differential.puckEnergyDisplacementCurve, 0.0f, 1.0f, "puckEnergyDisplacementCurve");
}

}  // namespace
