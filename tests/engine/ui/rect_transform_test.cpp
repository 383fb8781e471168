#include <gtest/gtest.h>

#include "tests/engine/ui/support/UiFixture.h"

using Engine::RectTransform;
using Engine::Vector2;

namespace {

struct ScreenCase {
    const char* name;
    Vector2 screen;
    float match;
    float scale;  // expected canvas scale
};

struct RectCase {
    Vector2 anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta;
    // Expected bottom-left and top-right corners in canvas units from the canvas's lower-left corner.
    Vector2 low, high;
};

class RectPlacement : public ::testing::TestWithParam<ScreenCase> {};

TEST_P(RectPlacement, AnchorsAndPivotsPlaceTheRectOnAnyScreen) {
    const ScreenCase& sc = GetParam();
    UiTest::Ui ui(sc.screen);
    ui.canvas->matchWidthOrHeight = sc.match;
    ui.canvas->Refresh();
    ASSERT_NEAR(ui.canvas->scaleFactor(), sc.scale, 1e-4f);
    const Vector2 c = ui.root()->rect().size();  // the canvas in canvas units
    EXPECT_NEAR(c.x * sc.scale, sc.screen.x, 1e-2f);
    EXPECT_NEAR(c.y * sc.scale, sc.screen.y, 1e-2f);

    const RectCase cases[] = {
        // Centred, fixed size.
        {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {200, 100}, {c.x / 2 - 100, c.y / 2 - 50}, {c.x / 2 + 100, c.y / 2 + 50}},
        // Top-left corner with its pivot there, pushed right and down.
        {{0, 1}, {0, 1}, {0, 1}, {30, -40}, {100, 50}, {30, c.y - 90}, {130, c.y - 40}},
        // Stretched across the bottom with 10 units of margin each side, 120 high.
        {{0, 0}, {1, 0}, {0.5f, 0}, {0, 0}, {-20, 120}, {10, 0}, {c.x - 10, 120}},
        // Full stretch with a right-top pivot and an offset: the offset moves the whole rect.
        {{0, 0}, {1, 1}, {1, 1}, {5, 5}, {0, 0}, {5, 5}, {c.x + 5, c.y + 5}},
    };
    for (const RectCase& rc : cases) {
        RectTransform* rt = ui.Node("n", {0, 0});
        rt->setAnchorMin(rc.anchorMin);
        rt->setAnchorMax(rc.anchorMax);
        rt->setPivot(rc.pivot);
        rt->setAnchoredPosition(rc.anchoredPosition);
        rt->setSizeDelta(rc.sizeDelta);
        const auto w = rt->GetWorldCorners();
        // World space is screen pixels: back to canvas units from the canvas's lower-left.
        EXPECT_NEAR(w[0].x / sc.scale, rc.low.x, 1e-2f) << sc.name;
        EXPECT_NEAR(w[0].y / sc.scale, rc.low.y, 1e-2f) << sc.name;
        EXPECT_NEAR(w[2].x / sc.scale, rc.high.x, 1e-2f) << sc.name;
        EXPECT_NEAR(w[2].y / sc.scale, rc.high.y, 1e-2f) << sc.name;
    }
}

INSTANTIATE_TEST_SUITE_P(Screens, RectPlacement,
                         ::testing::Values(ScreenCase{"reference", {1080, 1920}, 0.0f, 1.0f},
                                           ScreenCase{"halfWidthMatch", {540, 1200}, 0.0f, 0.5f},
                                           ScreenCase{"halfHeightMatch", {540, 1200}, 1.0f, 0.625f}),
                         [](const ::testing::TestParamInfo<ScreenCase>& p) { return std::string(p.param.name); });

TEST(RectTransformOffsets, CornerOffsetsAgreeWithPositionAndSize) {
    UiTest::Ui ui;
    RectTransform* rt = ui.Node("bar", {0, 0});
    rt->setAnchorMin({0, 0});
    rt->setAnchorMax({1, 1});
    rt->setPivot({0, 0.5f});
    // A fill that leaves 300 units on the right: only the upper-right corner moves.
    rt->setOffsetMax({-300, 0});
    EXPECT_EQ(rt->offsetMax(), (Vector2{-300, 0}));
    EXPECT_EQ(rt->offsetMin(), (Vector2{0, 0}));
    EXPECT_NEAR(rt->rect().width, 1080 - 300, 1e-3f);
    rt->setOffsetMin({20, 10});
    EXPECT_EQ(rt->offsetMin(), (Vector2{20, 10}));
    EXPECT_EQ(rt->offsetMax(), (Vector2{-300, 0}));
    EXPECT_NEAR(rt->rect().width, 1080 - 320, 1e-3f);
    EXPECT_NEAR(rt->rect().height, 1920 - 10, 1e-3f);
}

}  // namespace
