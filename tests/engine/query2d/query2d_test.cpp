/*
 * Tests the 2D queries (circle casts, rays, overlaps) and the enter and exit callbacks of triggers
 * against small scenes of circles and boxes. Two helpers build an object with one collider, and
 * the app is stepped before the first query. Queries are then called directly, while callbacks
 * need a trigger system added to the app and come out of its fixed steps, gathered in one log that
 * shows their order. Casts are ordered by distance; overlaps and callbacks follow the object
 * hierarchy.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/math/Mathf.h"
#include "engine/object/GameObject.h"
#include "engine/query2d/Collider2D.h"
#include "engine/query2d/Physics2D.h"
#include "engine/query2d/TriggerSystem.h"
#include "tests/support/TestApp.h"

using Engine::BoxCollider2D;
using Engine::CircleCollider2D;
using Engine::Collider2D;
using Engine::GameObject;
using Engine::Mathf;
using Engine::Physics2D;
using Engine::Vector2;

namespace {

// The radius is in world units, as the object keeps its default scale. By default the collider is
// solid and on layer 0.
CircleCollider2D* Circle(const std::string& name, Vector2 at, float r, int layer = 0, bool trigger = false) {
    GameObject* o = GameObject::Create(name);
    o->setLayer(layer);
    o->transform()->setPosition({at.x, at.y, 0});
    auto* c = o->AddComponent<CircleCollider2D>();
    c->radius = r;
    c->isTrigger = trigger;
    return c;
}

BoxCollider2D* Box(const std::string& name, Vector2 at, Vector2 size, int layer = 0, bool trigger = false) {
    GameObject* o = GameObject::Create(name);
    o->setLayer(layer);
    o->transform()->setPosition({at.x, at.y, 0});
    auto* c = o->AddComponent<BoxCollider2D>();
    // Full extents, not half: a width of 1 at x = 4 puts the near face at 3.5.
    c->size = size;
    c->isTrigger = trigger;
    return c;
}

// Keeps the order of the hits, so a comparison checks sorting as well as content. Each hit must
// have a collider.
std::vector<std::string> Names(const std::vector<Engine::RaycastHit2D>& hits) {
    std::vector<std::string> out;
    for (const auto& h : hits) out.push_back(h.collider->gameObject()->name());
    return out;
}

TEST(Query2D, CircleCastAllIsNearestFirstWithTheStartOverlapAhead) {
    Testing::TestApp app;
    Circle("far", {8, 0}, 0.5f);
    Box("wall", {4, 0}, {1, 4});
    Circle("start", {0.5f, 0}, 0.4f);  // overlaps the start circle of radius 0.3
    Circle("aside", {4, 5}, 0.5f);     // off the path
    Circle("near", {2, 0.2f}, 0.25f);
    app.Step();

    // Created out of distance order, so the sorting is visible. "near" lies 0.2 off the axis and
    // is touched when the centres are 0.25 + 0.3 = 0.55 apart: 2 - sqrt(0.55² - 0.2²) ≈ 1.49,
    // ahead of the wall.
    const auto hits = Physics2D::CircleCastAll({0, 0}, 0.3f, {1, 0}, 20.0f);
    EXPECT_EQ(Names(hits), (std::vector<std::string>{"start", "near", "wall", "far"}));
    ASSERT_EQ(hits.size(), 4u);
    // A collider already overlapped at the start has no contact along the path, so it reports
    // distance 0, the cast's origin as the point and the reversed direction as the normal.
    EXPECT_FLOAT_EQ(hits[0].distance, 0.0f);
    EXPECT_EQ(hits[0].point, (Vector2{0, 0}));
    EXPECT_EQ(hits[0].normal, (Vector2{-1, 0}));
    // The wall's face is at x = 3.5; the cast circle touches it when its centre reaches 3.2.
    EXPECT_NEAR(hits[2].distance, 3.2f, 1e-4f);
    EXPECT_NEAR(hits[2].point.x, 3.5f, 1e-4f);
    EXPECT_NEAR(hits[2].normal.x, -1.0f, 1e-4f);
    EXPECT_NEAR(hits[2].fraction, 3.2f / 20.0f, 1e-5f);
    // Centres 8 apart less both radii, 0.5 + 0.3, leave 7.2; the contact point is on the target's
    // edge at 7.5.
    EXPECT_NEAR(hits[3].distance, 8.0f - 0.8f, 1e-4f);
    EXPECT_NEAR(hits[3].point.x, 7.5f, 1e-4f);

    const auto nearest = Physics2D::CircleCast({0, 0}, 0.3f, {1, 0}, 20.0f);
    ASSERT_TRUE(nearest);
    EXPECT_EQ(nearest.collider->gameObject()->name(), "start");
    // Distance limits the cast.
    EXPECT_EQ(Names(Physics2D::CircleCastAll({0, 0}, 0.3f, {1, 0}, 3.0f)), (std::vector<std::string>{"start", "near"}));
}

// One layer mask with the names expected from a cast and from an overlap, each in the order the
// query returns them.
struct MaskCase {
    const char* name;
    std::uint32_t mask;
    std::vector<std::string> cast;
    std::vector<std::string> overlap;
};

class Query2DMask : public ::testing::TestWithParam<MaskCase> {};

TEST_P(Query2DMask, LayerMasksExclude) {
    Testing::TestApp app;
    Circle("coin", {2, 0}, 0.3f, 8);
    Circle("striker", {4, 0}, 0.3f, 9);
    Box("border", {6, 0}, {0.5f, 4}, 10);
    app.Step();
    const MaskCase& c = GetParam();
    // The cast runs along the x axis through all three objects, so a name missing from the result
    // was removed by the mask and not by geometry.
    EXPECT_EQ(Names(Physics2D::CircleCastAll({0, 0}, 0.2f, {1, 0}, 10.0f, c.mask)), c.cast);
    std::vector<std::string> overlapped;
    // The circle reaches all three as well. Results are not sorted by distance: "striker" is at
    // its very centre, yet "coin", created first, comes first.
    for (Collider2D* col : Physics2D::OverlapCircleAll({4, 0}, 2.2f, c.mask)) overlapped.push_back(col->gameObject()->name());
    EXPECT_EQ(overlapped, c.overlap);
    // The single-result form must give null exactly when the list is empty.
    EXPECT_EQ(Physics2D::OverlapCircle({4, 0}, 2.2f, c.mask) != nullptr, !c.overlap.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Masks, Query2DMask,
    ::testing::Values(
        MaskCase{"all", Physics2D::AllLayers, {"coin", "striker", "border"}, {"coin", "striker", "border"}},
        MaskCase{"coinOnly", Mathf::LayerBit(8), {"coin"}, {"coin"}},
        MaskCase{"strikerAndBorder", Mathf::LayerBit(9) | Mathf::LayerBit(10), {"striker", "border"}, {"striker", "border"}},
        MaskCase{"none", Mathf::LayerBit(3), {}, {}}),
    [](const ::testing::TestParamInfo<MaskCase>& p) { return std::string(p.param.name); });

struct RayCase {
    const char* name;
    bool hitTriggers;
    Vector2 direction;
    const char* expected;  // empty when nothing is hit
};

class Query2DRay : public ::testing::TestWithParam<RayCase> {};

TEST_P(Query2DRay, RaycastAndTriggers) {
    Testing::TestApp app;
    Box("triggerWall", {3, 0}, {1, 4}, 0, true);
    Box("solid", {6, 0}, {1, 4});
    Circle("underOrigin", {0, 5}, 0.5f, 0, true);
    app.Step();
    const RayCase& c = GetParam();
    Physics2D::queriesHitTriggers = c.hitTriggers;
    // A zero direction turns the ray into a point test at its origin, so the origin moves to the
    // centre of "underOrigin"; from (0, 0) that circle, 5 units up, would not be found.
    const Vector2 origin = c.direction == Vector2{} ? Vector2{0, 5} : Vector2{0, 0};
    const auto hit = Physics2D::Raycast(origin, c.direction, 20.0f);
    // The switch is global and is put back before the checks, since a failing ASSERT leaves the
    // function at once and later tests would inherit the changed value.
    Physics2D::queriesHitTriggers = true;
    if (std::string(c.expected).empty()) {
        EXPECT_FALSE(hit);
    } else {
        ASSERT_TRUE(hit);
        EXPECT_EQ(hit.collider->gameObject()->name(), c.expected);
    }
}

INSTANTIATE_TEST_SUITE_P(Rays, Query2DRay,
                         ::testing::Values(RayCase{"triggersHit", true, {1, 0}, "triggerWall"},
                                           RayCase{"triggersMissed", false, {1, 0}, "solid"},
                                           RayCase{"pointTestTrigger", true, {0, 0}, "underOrigin"},
                                           RayCase{"pointTestTriggerMissed", false, {0, 0}, ""},
                                           RayCase{"awayFromEverything", true, {-1, 0}, ""}),
                         [](const ::testing::TestParamInfo<RayCase>& p) { return std::string(p.param.name); });

TEST(Query2D, InactiveAndDisabledCollidersAreInvisible) {
    Testing::TestApp app;
    auto* a = Circle("a", {2, 0}, 0.5f);
    auto* b = Circle("b", {4, 0}, 0.5f);
    app.Step();
    // No step follows these changes: the queries must take notice of an inactive object or a
    // disabled collider immediately, and likewise of one enabled again.
    a->gameObject()->SetActive(false);
    b->setEnabled(false);
    EXPECT_FALSE(Physics2D::CircleCast({0, 0}, 0.1f, {1, 0}, 10.0f));
    b->setEnabled(true);
    EXPECT_EQ(Names(Physics2D::CircleCastAll({0, 0}, 0.1f, {1, 0}, 10.0f)), (std::vector<std::string>{"b"}));
}

// Records trigger callbacks with the fixed step they happened in.
class TriggerLog : public Engine::Component, public Engine::TriggerHandler2D {
public:
    // Must be set before the first callback, which uses it unchecked. Objects of one test share a
    // log, so the entries show the order across objects.
    std::vector<std::string>* log = nullptr;
    void OnTriggerEnter2D(Collider2D* other) override { log->push_back(name() + " enter " + other->name()); }
    void OnTriggerExit2D(Collider2D* other) override { log->push_back(name() + " exit " + other->name()); }
};

// Moves its object by a fixed amount in each fixed step.
class Mover : public Engine::Component {
public:
    float step = 0.1f;

protected:
    // The amount is per fixed step and not scaled by time, so positions follow from the number of
    // steps alone.
    void FixedUpdate() override { transform()->Translate({step, 0, 0}, Engine::Space::World); }
};

TEST(Query2D, TriggerEnterAndExitFireOnceEachAsACircleCrossesABox) {
    Testing::TestApp app;
    app.app().AddSystem(std::make_unique<Engine::TriggerSystem>());
    std::vector<std::string> log;
    auto* box = Box("box", {0, 0}, {1, 1}, 0, true);
    box->gameObject()->AddComponent<TriggerLog>()->log = &log;
    auto* ball = Circle("ball", {-2, 0}, 0.25f);
    ball->gameObject()->AddComponent<TriggerLog>()->log = &log;
    ball->gameObject()->AddComponent<Mover>()->step = 0.1f;

    // 0.02 s fixed steps: 40 steps carry the ball from x = -2 to x = +2, through the box.
    app.Step(40, 0.02);
    // They overlap while the centres are less than 0.5 + 0.25 = 0.75 apart: entered at step 13 (x
    // = -0.7), left at step 28 (x = 0.8). The steps between add nothing. Both sides are told
    // although only the box is a trigger.
    EXPECT_EQ(log, (std::vector<std::string>{"box enter ball", "ball enter box", "box exit ball", "ball exit box"}));
}

TEST(Query2D, TriggerPairForgottenWhenASideLeavesPlay) {
    Testing::TestApp app;
    app.app().AddSystem(std::make_unique<Engine::TriggerSystem>());
    std::vector<std::string> log;
    auto* box = Box("box", {0, 0}, {1, 1}, 0, true);
    box->gameObject()->AddComponent<TriggerLog>()->log = &log;
    // Already inside the box, so the first evaluation reports an entry without any movement. The
    // ball has no log of its own, hence one line per event.
    auto* ball = Circle("ball", {0, 0}, 0.25f);
    app.Step(1, 0.02);
    EXPECT_EQ(log, (std::vector<std::string>{"box enter ball"}));
    // Out and back in between two evaluations still counts as a new entry, with no exit.
    ball->gameObject()->SetActive(false);
    ball->gameObject()->SetActive(true);
    app.Step(1, 0.02);
    EXPECT_EQ(log, (std::vector<std::string>{"box enter ball", "box enter ball"}));
    // Disabling the collider while it overlaps drops the pair silently: the log stays at two
    // entries, with no exit.
    ball->setEnabled(false);
    app.Step(1, 0.02);
    EXPECT_EQ(log.size(), 2u);
}

// Both phones must see one sequence: triggers report in hierarchy order, and a sibling move
// between two evaluations, which enables and disables nothing, reorders what follows.
TEST(Query2D, TriggersReportInHierarchyOrderAfterASiblingMove) {
    Testing::TestApp app;
    app.app().AddSystem(std::make_unique<Engine::TriggerSystem>());
    std::vector<std::string> log;
    auto* first = Box("first", {0, 0}, {1, 1}, 0, true);
    auto* second = Box("second", {3, 0}, {1, 1}, 0, true);
    // The casts give both list elements one type, which the loop's braced list needs to be
    // deduced.
    for (Collider2D* c : {static_cast<Collider2D*>(first), static_cast<Collider2D*>(second)}) {
        c->gameObject()->AddComponent<TriggerLog>()->log = &log;
    }
    // Covers x from 0.3 to 2.7, reaching into "first" (up to 0.5) and "second" (from 2.5), so one
    // evaluation yields two entries whose order can be compared.
    auto* ball = Circle("ball", {1.5f, 0}, 1.2f);
    app.Step(1, 0.02);
    EXPECT_EQ(log, (std::vector<std::string>{"first enter ball", "second enter ball"}));
    EXPECT_EQ(Physics2D::OverlapCircleAll({1.5f, 0}, 1.2f).front()->gameObject()->name(), "first");

    second->transform()->SetAsFirstSibling();
    log.clear();
    // Far from both boxes, so both exits fall into the same evaluation and their order shows the
    // new hierarchy. The overlap query below is at the old spot and finds the boxes without the
    // ball.
    ball->transform()->setPosition({50, 0, 0});
    app.Step(1, 0.02);
    EXPECT_EQ(log, (std::vector<std::string>{"second exit ball", "first exit ball"}));
    EXPECT_EQ(Physics2D::OverlapCircleAll({1.5f, 0}, 1.2f).front()->gameObject()->name(), "second");
}

}  // namespace
