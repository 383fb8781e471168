/*
 * Checks which part of a rect a partial image fill covers, by examining the triangles that
 * Image::FillVertices returns. Each FillCase runs through one parameterised test that compares
 * total area, probes points that must be filled or bare, and ties every vertex's uv to its
 * position. Area and Covers both read the vertices as a plain triangle list, three in a row per
 * triangle.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/ui/Image.h"

using Engine::FillMethod;
using Engine::UI::Image;
using Engine::UIRect;
using Engine::UIVertex;
using Engine::Vector2;

namespace {

// Sums half the absolute cross product of two edges per triangle, so winding does not matter.
// Overlapping triangles count twice, so a fill that drew a region twice would miss its expected
// area even if the probe points passed.
float Area(const std::vector<UIVertex>& tris) {
    float a = 0;
    // The bound is i + 2 < size because size() - 2 would wrap around on an empty list.
    for (std::size_t i = 0; i + 2 < tris.size(); i += 3) {
        const Vector2 p = tris[i].position, q = tris[i + 1].position, r = tris[i + 2].position;
        a += std::fabs((q.x - p.x) * (r.y - p.y) - (r.x - p.x) * (q.y - p.y)) * 0.5f;
    }
    return a;
}

bool Covers(const std::vector<UIVertex>& tris, Vector2 p) {
    for (std::size_t i = 0; i + 2 < tris.size(); i += 3) {
        const Vector2 a = tris[i].position, b = tris[i + 1].position, c = tris[i + 2].position;
        const auto side = [](Vector2 u, Vector2 v, Vector2 w) { return (v.x - u.x) * (w.y - u.y) - (w.x - u.x) * (v.y - u.y); };
        const float d1 = side(a, b, p), d2 = side(b, c, p), d3 = side(c, a, p);
        const bool neg = d1 < 0 || d2 < 0 || d3 < 0;
        const bool pos = d1 > 0 || d2 > 0 || d3 > 0;
        // Mixed signs put the point outside. A zero counts as inside, so a point on an edge is
        // covered and probe points must stay off the cut line.
        if (!(neg && pos)) return true;
    }
    return false;
}

struct FillCase {
    const char* name;
    FillMethod method;
    int origin;
    bool clockwise;
    float amount;
    float areaFraction;
    std::vector<Vector2> inside;   // points (unit square of the rect) that must be filled
    std::vector<Vector2> outside;  // and that must not
};

class FillGeometry : public ::testing::TestWithParam<FillCase> {};

TEST_P(FillGeometry, FillsTheRightPart) {
    const FillCase& c = GetParam();
    // Off the origin and twice as wide as high, so a lost offset or swapped axes changes the
    // result.
    const UIRect rect{-100, -50, 200, 100};
    const auto tris = Image::FillVertices(rect, c.method, c.origin, c.amount, c.clockwise);
    EXPECT_EQ(tris.size() % 3, 0u);
    EXPECT_NEAR(Area(tris), c.areaFraction * 200 * 100, 1.0f);
    const auto at = [&](Vector2 u) { return Vector2{rect.x + u.x * rect.width, rect.y + u.y * rect.height}; };
    for (Vector2 u : c.inside) EXPECT_TRUE(Covers(tris, at(u))) << u.x << "," << u.y;
    for (Vector2 u : c.outside) EXPECT_FALSE(Covers(tris, at(u))) << u.x << "," << u.y;
    for (const UIVertex& v : tris) {
        // The uv of a vertex is its place in the rect: the image is cut, not squeezed.
        EXPECT_NEAR(v.uv.x, (v.position.x - rect.x) / rect.width, 1e-5f);
        EXPECT_NEAR(v.uv.y, (v.position.y - rect.y) / rect.height, 1e-5f);
    }
}

// Radial fills are cut in the rect's own proportions, not by true angle: radial90Half expects
// 10000 of the 20000 square units, the half above the diagonal, while a real 45-degree line from
// that corner would leave only 5000.
INSTANTIATE_TEST_SUITE_P(
    Fills, FillGeometry,
    ::testing::Values(
        FillCase{"horizontalEmpty", FillMethod::Horizontal, 0, true, 0.0f, 0.0f, {}, {{0.1f, 0.5f}}},
        FillCase{"horizontalHalfFromLeft", FillMethod::Horizontal, 0, true, 0.5f, 0.5f, {{0.25f, 0.5f}}, {{0.75f, 0.5f}}},
        FillCase{"horizontalHalfFromRight", FillMethod::Horizontal, 1, true, 0.5f, 0.5f, {{0.75f, 0.5f}}, {{0.25f, 0.5f}}},
        FillCase{"horizontalFull", FillMethod::Horizontal, 0, true, 1.0f, 1.0f, {{0.01f, 0.5f}, {0.99f, 0.5f}}, {}},
        FillCase{"horizontalOverfullClamps", FillMethod::Horizontal, 0, true, 1.7f, 1.0f, {{0.99f, 0.5f}}, {}},
        FillCase{"radial360Empty", FillMethod::Radial360, 0, true, 0.0f, 0.0f, {}, {{0.5f, 0.1f}}},
        // From straight down, clockwise: the left half first.
        FillCase{"radial360HalfClockwise", FillMethod::Radial360, 0, true, 0.5f, 0.5f, {{0.25f, 0.5f}}, {{0.75f, 0.5f}}},
        FillCase{"radial360HalfCounter", FillMethod::Radial360, 0, false, 0.5f, 0.5f, {{0.75f, 0.5f}}, {{0.25f, 0.5f}}},
        FillCase{"radial360FromTop", FillMethod::Radial360, 2, true, 0.5f, 0.5f, {{0.75f, 0.5f}}, {{0.25f, 0.5f}}},
        FillCase{"radial360Full", FillMethod::Radial360, 0, true, 1.0f, 1.0f, {{0.05f, 0.05f}, {0.95f, 0.95f}, {0.95f, 0.05f}}, {}},
        FillCase{"radial90Empty", FillMethod::Radial90, 0, true, 0.0f, 0.0f, {}, {{0.5f, 0.5f}}},
        // About the bottom-left corner, clockwise from the left edge: the upper-left triangle.
        FillCase{"radial90Half", FillMethod::Radial90, 0, true, 0.5f, 0.5f, {{0.2f, 0.8f}}, {{0.8f, 0.2f}}},
        FillCase{"radial90Full", FillMethod::Radial90, 0, true, 1.0f, 1.0f, {{0.95f, 0.05f}, {0.05f, 0.95f}}, {}},
        FillCase{"radial180Half", FillMethod::Radial180, 0, true, 0.5f, 0.5f, {{0.25f, 0.5f}}, {{0.75f, 0.5f}}}),
    [](const ::testing::TestParamInfo<FillCase>& p) { return std::string(p.param.name); });

// FillVertices takes its amount directly, so horizontalOverfullClamps checks its clamp apart from
// this one in the setter.
TEST(ImageFill, FillAmountIsClamped) {
    Image image;
    image.setFillAmount(1.7f);
    EXPECT_EQ(image.fillAmount(), 1.0f);
    image.setFillAmount(-1.0f);
    EXPECT_EQ(image.fillAmount(), 0.0f);
}

}  // namespace
