/*
 * Checks the transform hierarchy and the Euler conversions with numbers small enough to work out
 * by hand. Objects are created while a TestApp is alive, linked through their parents' transforms
 * and read back in world or local space; the Euler tests use quaternions alone and need no app.
 */
#include <gtest/gtest.h>

#include "engine/object/GameObject.h"
#include "tests/support/TestApp.h"

using Engine::GameObject;
using Engine::Quaternion;
using Engine::Vector3;

namespace {

void ExpectNear(Vector3 a, Vector3 b, float eps = 1e-4f) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
    EXPECT_NEAR(a.z, b.z, eps);
}

TEST(Transform, WorldPlacementThroughParents) {
    Testing::TestApp app;
    GameObject* parent = GameObject::Create("p");
    parent->transform()->setLocalPosition({10, 0, 0});
    parent->transform()->setLocalEulerAngles({0, 0, 90});
    parent->transform()->setLocalScale({2, 2, 2});
    GameObject* child = GameObject::Create("c", parent->transform());
    child->transform()->setLocalPosition({1, 0, 0});
    // The child's offset is scaled, turned, then shifted: (1,0,0) becomes (2,0,0), (0,2,0), then
    // (10,2,0). right() takes the turn without the scale.
    ExpectNear(child->transform()->position(), {10, 2, 0});
    ExpectNear(child->transform()->right(), {0, 1, 0});
    ExpectNear(parent->transform()->InverseTransformPoint({10, 2, 0}), {1, 0, 0});
    // A world position runs the chain backwards: (8,0,0) less the parent's position is (-2,0,0),
    // turned back it is (0,2,0), halved it is (0,1,0).
    child->transform()->setPosition({8, 0, 0});
    ExpectNear(child->transform()->localPosition(), {0, 1, 0});
}

TEST(Transform, ReparentKeepsWorldPlacementUnlessAskedNotTo) {
    Testing::TestApp app;
    GameObject* a = GameObject::Create("a");
    a->transform()->setLocalPosition({5, 5, 0});
    a->transform()->setLocalEulerAngles({0, 0, 180});
    GameObject* c = GameObject::Create("c");
    c->transform()->setLocalPosition({1, 2, 0});
    // Under a parent at (5,5) turned by 180, staying at world (1,2) needs local (5-1, 5-2) =
    // (4,3). Passing false keeps the local numbers instead, and the world position becomes (4,3).
    c->transform()->SetParent(a->transform());
    ExpectNear(c->transform()->position(), {1, 2, 0});
    ExpectNear(c->transform()->localPosition(), {4, 3, 0});
    GameObject* d = GameObject::Create("d");
    d->transform()->setLocalPosition({1, 2, 0});
    d->transform()->SetParent(a->transform(), false);
    ExpectNear(d->transform()->localPosition(), {1, 2, 0});
    ExpectNear(d->transform()->position(), {4, 3, 0});
}

TEST(Transform, SiblingOrderAndLookup) {
    Testing::TestApp app;
    GameObject* root = GameObject::Create("root");
    for (const char* n : {"a", "b", "c"}) GameObject::Create(n, root->transform());
    Engine::Transform* t = root->transform();
    // The order goes from a b c to c a b, back to a b c, then to b a c.
    t->GetChild(2)->SetAsFirstSibling();
    EXPECT_EQ(t->GetChild(0)->gameObject()->name(), "c");
    t->GetChild(0)->SetAsLastSibling();
    EXPECT_EQ(t->GetChild(2)->gameObject()->name(), "c");
    t->GetChild(0)->SetSiblingIndex(1);
    EXPECT_EQ(t->GetChild(1)->gameObject()->name(), "a");
    EXPECT_EQ(t->GetChild(1)->GetSiblingIndex(), 1);
    GameObject::Create("deep", t->Find("b"));
    ASSERT_NE(t->Find("b/deep"), nullptr);
    EXPECT_EQ(t->Find("b/none"), nullptr);
    t->GetChild(0)->SetParent(t->GetChild(0));  // onto itself: refused
    EXPECT_EQ(t->childCount(), 3);
}

TEST(Transform, EulerReadBackIsInZeroTo360) {
    struct Case {
        Vector3 set;
        Vector3 expected;
    };
    const Case cases[] = {
        {{0, 0, -90}, {0, 0, 270}},
        {{0, 0, 450}, {0, 0, 90}},
        {{0, -30, 0}, {0, 330, 0}},
        {{-10, 0, 0}, {350, 0, 0}},
        {{30, 40, 50}, {30, 40, 50}},
    };
    for (const Case& c : cases) {
        const Vector3 e = Quaternion::Euler(c.set).eulerAngles();
        // Angles come back modulo 360: -90 gives 270 and 450 gives 90.
        ExpectNear(e, c.expected, 1e-2f);
        for (float v : {e.x, e.y, e.z}) {
            EXPECT_GE(v, 0.0f);
            EXPECT_LT(v, 360.0f);
        }
    }
}

// Turning about x first would leave +x in place and the z turn would then end at +y, so the first
// check tells the two orders apart.
TEST(Transform, EulerAppliesZThenXThenY) {
    // A z turn of 90 then an x turn of 90: +x goes to +y, then +y goes to +z.
    ExpectNear(Quaternion::Euler(90, 0, 90) * Vector3::right(), {0, 0, 1});
    ExpectNear(Quaternion::Euler(0, 0, 90) * Vector3::right(), {0, 1, 0});
}

}  // namespace
