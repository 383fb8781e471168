/*
 * Builds small layout groups on a test canvas, runs one step of the app and compares where the
 * children ended up with hand-worked tables. Rows and columns share one parameterised test, grids
 * have another, and both read the result through Placements, which turns screen rects into offsets
 * from the group's upper-left corner. The last test instead watches a group resize itself to its
 * content. Results are read only after a step, so a change to a group or child needs another step
 * before its effect is checked.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/ui/LayoutGroup.h"
#include "tests/engine/ui/support/UiFixture.h"

using Engine::GameObject;
using Engine::LayoutElement;
using Engine::RectTransform;
using Engine::TextAnchor;
using Engine::Vector2;

namespace {

// A child's placement inside its group, measured from the group's upper-left corner, y down.
struct Placed {
    float x, y, w, h;
};

// Lists the active children in child order. The fixture's default 1080 by 1920 screen gives a
// canvas scale of 1, so these pixel values can be compared directly with layout units.
std::vector<Placed> Placements(RectTransform* group) {
    std::vector<Placed> out;
    const Engine::UIRect g = group->ScreenRect();
    for (int i = 0; i < group->childCount(); ++i) {
        auto* c = static_cast<RectTransform*>(group->GetChild(i));
        // Inactive children get no entry, so the tables list only the active ones.
        if (!c->gameObject()->activeInHierarchy()) continue;
        const Engine::UIRect r = c->ScreenRect();
        // Screen rects have y up, so y is the distance from the group's top edge to the child's.
        // In a group 400 high, a child 150 high whose bottom is 250 above the group's bottom gets
        // 400 - (250 + 150) = 0.
        out.push_back({r.x - g.x, (g.y + g.height) - (r.y + r.height), r.width, r.height});
    }
    return out;
}

// The tables give -1 as flexible size to a child without a weight of its own. Such children still
// share the surplus when force expand is on: in rowExpandSkipsInactive, 500 - 300 leaves 200, so
// each active child grows by 100.
struct ChildSpec {
    float minW, prefW, flexW, minH, prefH, flexH;
    bool active = true;
};

struct LineCase {
    const char* name;
    bool vertical;
    Vector2 groupSize;
    // The third value is the top: {0, 0, 30, 0} starts the first child of columnUncontrolledRight
    // at y 30.
    Engine::RectOffset padding;
    float spacing;
    TextAnchor alignment;
    bool controlW, controlH, expandW, expandH;
    std::vector<ChildSpec> children;  // without control a child keeps size (prefW, prefH)
    std::vector<Placed> expected;
};

class LineLayout : public ::testing::TestWithParam<LineCase> {};

TEST_P(LineLayout, PlacesChildren) {
    const LineCase& c = GetParam();
    UiTest::Ui ui;
    RectTransform* group = ui.Node("group", c.groupSize);
    Engine::HorizontalOrVerticalLayoutGroup* g = nullptr;
    if (c.vertical) {
        g = group->gameObject()->AddComponent<Engine::VerticalLayoutGroup>();
    } else {
        g = group->gameObject()->AddComponent<Engine::HorizontalLayoutGroup>();
    }
    g->padding = c.padding;
    g->spacing = c.spacing;
    g->childAlignment = c.alignment;
    g->childControlWidth = c.controlW;
    g->childControlHeight = c.controlH;
    g->childForceExpandWidth = c.expandW;
    g->childForceExpandHeight = c.expandH;
    for (const ChildSpec& s : c.children) {
        // The rect starts at the preferred size, which is what remains visible on an axis the
        // group does not control.
        RectTransform* child = UiTest::Ui::Node("child", group, {s.prefW, s.prefH});
        auto* le = child->gameObject()->AddComponent<LayoutElement>();
        le->minWidth = s.minW;
        le->preferredWidth = s.prefW;
        le->flexibleWidth = s.flexW;
        le->minHeight = s.minH;
        le->preferredHeight = s.prefH;
        le->flexibleHeight = s.flexH;
        child->gameObject()->SetActive(s.active);
    }
    ui.app.Step();
    const auto placed = Placements(group);
    // Must stop the test on a mismatch, because the loop below indexes both lists with the same i.
    ASSERT_EQ(placed.size(), c.expected.size());
    for (std::size_t i = 0; i < placed.size(); ++i) {
        EXPECT_NEAR(placed[i].x, c.expected[i].x, 1e-3f) << "child " << i;
        EXPECT_NEAR(placed[i].y, c.expected[i].y, 1e-3f) << "child " << i;
        EXPECT_NEAR(placed[i].w, c.expected[i].w, 1e-3f) << "child " << i;
        EXPECT_NEAR(placed[i].h, c.expected[i].h, 1e-3f) << "child " << i;
    }
}

// In rowPreferredCentred the content is 100 + 20 + 150 = 270 wide inside 480, so it starts at 10 +
// 105 = 115 and the second child at 235. In rowSqueezed, 250 lies two thirds of the way from the
// minimum total 150 to the preferred 300, giving 100 + 66.67 and 50 + 33.33. In
// columnFlexibleWeights the spare 200 splits 1 to 3, so the heights are 150 and 250.
INSTANTIATE_TEST_SUITE_P(
    Groups, LineLayout,
    ::testing::Values(
        // Preferred sizes fit with room to spare and nothing flexible: the row sits by its alignment.
        LineCase{"rowPreferredCentred", false, {500, 100}, {10, 10, 5, 5}, 20, TextAnchor::MiddleCenter,
                 true, true, false, false,
                 {{50, 100, -1, 20, 40, -1}, {50, 150, -1, 20, 60, -1}},
                 {{115, 30, 100, 40}, {235, 20, 150, 60}}},
        // Force expand shares the surplus evenly; an inactive child is skipped.
        LineCase{"rowExpandSkipsInactive", false, {500, 100}, {0, 0, 0, 0}, 0, TextAnchor::UpperLeft,
                 true, true, true, true,
                 {{0, 100, -1, 0, 10, -1}, {0, 100, -1, 0, 10, -1, false}, {0, 200, -1, 0, 10, -1}},
                 {{0, 0, 200, 100}, {200, 0, 300, 100}}},
        // Less room than preferred: sizes fall between minimum and preferred in proportion.
        LineCase{"rowSqueezed", false, {250, 50}, {0, 0, 0, 0}, 0, TextAnchor::UpperLeft,
                 true, false, false, false,
                 {{100, 200, -1, 0, 50, -1}, {50, 100, -1, 0, 50, -1}},
                 {{0, 0, 166.6667f, 50}, {166.6667f, 0, 83.3333f, 50}}},
        // A column: top padding, spacing, children keep their own size, aligned right.
        LineCase{"columnUncontrolledRight", true, {300, 400}, {0, 0, 30, 0}, 10, TextAnchor::UpperRight,
                 false, false, false, false,
                 {{0, 100, -1, 0, 50, -1}, {0, 200, -1, 0, 80, -1}},
                 {{200, 30, 100, 50}, {100, 90, 200, 80}}},
        // Flexible weights divide what is left after preferred sizes.
        LineCase{"columnFlexibleWeights", true, {100, 400}, {0, 0, 0, 0}, 0, TextAnchor::UpperLeft,
                 true, true, false, false,
                 {{0, 10, -1, 0, 100, 1}, {0, 10, -1, 0, 100, 3}},
                 {{0, 0, 10, 150}, {0, 150, 10, 250}}}),
    [](const ::testing::TestParamInfo<LineCase>& p) { return std::string(p.param.name); });

// Cell size and spacing are fixed in the test, so expected positions must be worked out from 100
// by 50 cells with gaps of 10 and 5.
struct GridCase {
    const char* name;
    Vector2 groupSize;
    Engine::GridLayoutGroup::Constraint constraint;
    int count;
    int children;
    TextAnchor alignment;
    std::vector<Placed> expected;
};

class GridLayout : public ::testing::TestWithParam<GridCase> {};

TEST_P(GridLayout, PlacesCells) {
    const GridCase& c = GetParam();
    UiTest::Ui ui;
    RectTransform* group = ui.Node("grid", c.groupSize);
    auto* g = group->gameObject()->AddComponent<Engine::GridLayoutGroup>();
    g->cellSize = {100, 50};
    g->spacing = {10, 5};
    g->constraint = c.constraint;
    g->constraintCount = c.count;
    g->childAlignment = c.alignment;
    // Cells start at 1 by 1, so a measured 100 by 50 can only come from the group's cellSize.
    for (int i = 0; i < c.children; ++i) UiTest::Ui::Node("cell", group, {1, 1});
    ui.app.Step();
    const auto placed = Placements(group);
    ASSERT_EQ(placed.size(), c.expected.size());
    for (std::size_t i = 0; i < placed.size(); ++i) {
        EXPECT_NEAR(placed[i].x, c.expected[i].x, 1e-3f) << "cell " << i;
        EXPECT_NEAR(placed[i].y, c.expected[i].y, 1e-3f) << "cell " << i;
        EXPECT_NEAR(placed[i].w, 100, 1e-3f);
        EXPECT_NEAR(placed[i].h, 50, 1e-3f);
    }
}

// The next row starts at 50 + 5 = 55. In twoColumnsCentred the lone third cell sits at x 60, under
// the first column: the block of columns is centred, not each row.
INSTANTIATE_TEST_SUITE_P(
    Grids, GridLayout,
    ::testing::Values(
        // 330 wide fits three 100-wide cells with 10 between them.
        GridCase{"flexibleWraps", {330, 200}, Engine::GridLayoutGroup::Constraint::Flexible, 0, 4, TextAnchor::UpperLeft,
                 {{0, 0, 100, 50}, {110, 0, 100, 50}, {220, 0, 100, 50}, {0, 55, 100, 50}}},
        // Two columns take 210 of 330: 60 on each side.
        GridCase{"twoColumnsCentred", {330, 200}, Engine::GridLayoutGroup::Constraint::FixedColumnCount, 2, 3,
                 TextAnchor::UpperCenter, {{60, 0, 100, 50}, {170, 0, 100, 50}, {60, 55, 100, 50}}}),
    [](const ::testing::TestParamInfo<GridCase>& p) { return std::string(p.param.name); });

// Three pages and two gaps give 3 * 200 + 2 * 10 = 620. Hiding one removes its width and one gap,
// leaving 410.
TEST(ContentSizeFitter, ContentFollowsItsActiveChildren) {
    UiTest::Ui ui;
    RectTransform* content = ui.Node("content", {10, 10});
    auto* g = content->gameObject()->AddComponent<Engine::HorizontalLayoutGroup>();
    g->spacing = 10;
    g->childForceExpandWidth = false;
    auto* fit = content->gameObject()->AddComponent<Engine::ContentSizeFitter>();
    fit->horizontalFit = Engine::ContentSizeFitter::FitMode::PreferredSize;
    std::vector<GameObject*> pages;
    for (int i = 0; i < 3; ++i) {
        RectTransform* page = UiTest::Ui::Node("page", content, {1, 1});
        // Only a minimum is set, yet the fitter asks for the preferred size: the minimum acts as
        // its lower bound.
        page->gameObject()->AddComponent<LayoutElement>()->minWidth = 200;
        pages.push_back(page->gameObject());
    }
    ui.app.Step();
    EXPECT_NEAR(content->rect().width, 620, 1e-3f);
    pages[1]->SetActive(false);
    ui.app.Step();
    EXPECT_NEAR(content->rect().width, 410, 1e-3f);
}

}  // namespace
