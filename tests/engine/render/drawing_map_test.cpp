/*
 * Checks that the single maps used for drawing agree with transforming points step by step, for a
 * three-level chain seen through a camera. A case builds Root, Child and Leaf plus a camera in a
 * fresh app, then takes the leaf's local-to-world map and joins it with the camera's
 * world-to-screen map. The same local points go down both routes: world results are compared
 * first, and the exact world point then feeds the reference projection.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/math/Affine.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/render/Camera.h"
#include "tests/support/TestApp.h"

using namespace Engine;

namespace {

struct ChainCase {
    const char* what;
    Vector3 rootAngles, rootScale, childAngles, childScale, leafAngles;
    float cameraTurn;
};

// Drawing maps a node's points through its whole chain, and the camera's, as one map each; what
// it draws must land where the node-by-node path puts the same points, whatever the chain turns,
// scales or mirrors.
TEST(DrawingMaps, PutPointsWhereTheNodeByNodePathPutsThem) {
    const ChainCase cases[] = {
        {"plain", {}, {1, 1, 1}, {}, {1, 1, 1}, {}, 0},
        {"turned board, far seat", {0, 0, 180}, {1, 1, 1}, {0, 0, 33}, {1, 1, 1}, {0, 0, -71}, 180},
        {"scaled and turned", {0, 0, 12}, {2, 0.5f, 1}, {0, 0, 90}, {1.5f, 1.5f, 1}, {0, 0, 5}, 90},
        {"mirrored", {0, 0, 0}, {-1, 1, 1}, {0, 0, 45}, {1, -2, 1}, {0, 0, 0}, 0},
        {"tilted in depth", {20, -35, 10}, {1, 1, 1}, {5, 0, 60}, {0.8f, 1.2f, 1}, {0, 40, 0}, 30},
    };
    // The origin shows the translation alone, while the point at y = 600 magnifies a small error
    // in rotation or scale.
    const Vector3 points[] = {{0, 0, 0}, {1.25f, -3.5f, 0}, {-40, 22, 0}, {0.01f, 600, 0}};
    for (const auto& c : cases) {
        Testing::TestApp app;
        auto* root = GameObject::Create("Root")->transform();
        root->setLocalPosition({3, -7, 0});
        root->setLocalEulerAngles(c.rootAngles);
        root->setLocalScale(c.rootScale);
        auto* child = GameObject::Create("Child")->transform();
        // Local values are set after parenting, so nothing the node held before can leak into the
        // chain.
        child->SetParent(root, false);
        child->setLocalPosition({-2.5f, 4, 1});
        child->setLocalEulerAngles(c.childAngles);
        child->setLocalScale(c.childScale);
        auto* leaf = GameObject::Create("Leaf")->transform();
        leaf->SetParent(child, false);
        leaf->setLocalPosition({10, 0.5f, 0});
        leaf->setLocalEulerAngles(c.leafAngles);
        auto* cam = GameObject::Create("Main Camera")->AddComponent<Camera>();
        cam->setOrthographicSize(26.0f);
        cam->setPixelSize(1080, 1920);
        cam->transform()->setPosition({1, 2, -10});
        cam->transform()->setEulerAngles({0, 0, c.cameraTurn});

        const Affine toWorld = leaf->LocalToWorldForDrawing();
        // After() makes toWorld act first: toScreen is fed leaf-local points below, with no world
        // step in between.
        const Affine toScreen = cam->WorldToScreenForDrawing().After(toWorld);
        for (const Vector3 p : points) {
            const Vector3 exact = leaf->TransformPoint(p);
            const Vector3 drawn = toWorld.Apply(p);
            // The tolerance grows with the coordinates. In the plain case the leaf's origin lands
            // at (10.5, -2.5, 1), giving 1e-4 * 15 = 0.0015.
            const float tolerance = 1e-4f * (1.0f + std::fabs(exact.x) + std::fabs(exact.y) + std::fabs(exact.z));
            EXPECT_NEAR(drawn.x, exact.x, tolerance) << c.what;
            EXPECT_NEAR(drawn.y, exact.y, tolerance) << c.what;
            EXPECT_NEAR(drawn.z, exact.z, tolerance) << c.what;
            const Vector3 screen = cam->WorldToScreenPoint(exact);
            const Vector3 drawnScreen = toScreen.Apply(p);
            EXPECT_NEAR(drawnScreen.x, screen.x, 0.01f) << c.what;
            EXPECT_NEAR(drawnScreen.y, screen.y, 0.01f) << c.what;
        }
    }
}

}  // namespace
