/*
 * Checks gradients, clip playback and animation events at chosen times. The gradient cases
 * evaluate one small gradient at set positions, while the fixture builds an object whose Animator
 * has a one-shot state and a looping one, with event callbacks that append their names to a shared
 * list. Its tests advance time in known steps and compare that list, the current state and the
 * curve-driven values with results worked out by hand. The last test lets the app's systems drive
 * a ClipPlayer instead of calling Advance itself.
 */
#include <gtest/gtest.h>

#include "engine/anim/Animation.h"
#include "engine/anim/Gradient.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/render/SpriteRenderer.h"
#include "tests/support/TestApp.h"

using namespace Engine;

namespace {

struct GradientCase {
    GradientMode mode;
    float t;
    Color expected;
};
class GradientEval : public ::testing::TestWithParam<GradientCase> {};

TEST_P(GradientEval, ColourAndAlphaSeparately) {
    Gradient g;
    g.mode = GetParam().mode;
    // The colour keys arrive out of time order, blue at 0.75 before red at 0.25, and alpha has its
    // own keys: 0 at time 0.0 and 1 at time 0.5. At t = 0.625 the colour is (0.625 - 0.25) / 0.5 =
    // 0.75 of the way to blue, while alpha already holds its last key's 1.
    g.SetKeys({{{0, 0, 1, 1}, 0.75f}, {{1, 0, 0, 1}, 0.25f}}, {{0.0f, 0.0f}, {1.0f, 0.5f}});
    const Color c = g.Evaluate(GetParam().t);
    const Color e = GetParam().expected;
    EXPECT_NEAR(c.r, e.r, 1e-5f);
    EXPECT_NEAR(c.g, e.g, 1e-5f);
    EXPECT_NEAR(c.b, e.b, 1e-5f);
    EXPECT_NEAR(c.a, e.a, 1e-5f);
}

// Fixed takes the key at or after t without mixing: 0.5 lies between the colour keys and gives
// blue, while 0.25 sits exactly on the red key and gives red.
INSTANTIATE_TEST_SUITE_P(Cases, GradientEval,
                         ::testing::Values(GradientCase{GradientMode::Blend, -1.0f, {1, 0, 0, 0}},   // clamped, first keys
                                           GradientCase{GradientMode::Blend, 0.1f, {1, 0, 0, 0.2f}},  // before the first colour key
                                           GradientCase{GradientMode::Blend, 0.5f, {0.5f, 0, 0.5f, 1}},
                                           GradientCase{GradientMode::Blend, 0.625f, {0.25f, 0, 0.75f, 1}},
                                           GradientCase{GradientMode::Blend, 2.0f, {0, 0, 1, 1}},
                                           GradientCase{GradientMode::Fixed, 0.5f, {0, 0, 1, 1}},
                                           GradientCase{GradientMode::Fixed, 0.25f, {1, 0, 0, 1}}));

TEST(Gradient, KeysAreSortedAndCappedAtEight) {
    Gradient g;
    std::vector<GradientColorKey> keys;
    for (int i = 9; i >= 0; --i) keys.push_back({{i / 10.0f, 0, 0, 1}, i / 10.0f});
    // The times run from 0.9 down to 0.0, so cutting to eight before sorting would leave 0.2 as
    // the earliest key and fail the check on the front one.
    g.SetKeys(keys, {});
    ASSERT_EQ(g.colorKeys().size(), 8u);
    EXPECT_EQ(g.colorKeys().front().time, 0.0f);
    EXPECT_NEAR(g.Evaluate(0.0f).a, 1.0f, 0.0f);  // no alpha keys: opaque
}

struct AnimatorFixture : ::testing::Test {
    Testing::TestApp app;
    GameObject* go = nullptr;
    Animator* anim = nullptr;
    std::vector<std::string> calls;

    void SetUp() override {
        go = GameObject::Create("Chest");
        auto* ev = go->AddComponent<AnimationEvents>();
        for (const char* n : {"Open", "Loop", "Late"}) ev->Register(n, [this, n] { calls.emplace_back(n); });
        anim = go->AddComponent<Animator>();
        auto open = std::make_shared<AnimationClip>();
        open->name = "open";
        open->length = 1.0f;
        open->events = {{0.5f, "Open"}, {1.0f, "Late"}};
        // Tangents of 2 match the slope from 0 to 2 over one second, which makes x a straight line
        // ending at 2.
        open->curves = {{"", ClipProperty::PositionX, AnimationCurve{{0.0f, 0.0f, 2.0f, 2.0f}, {1.0f, 2.0f, 2.0f, 2.0f}}}};
        auto idle = std::make_shared<AnimationClip>();
        idle->name = "idle";
        idle->length = 0.5f;
        idle->loop = true;
        idle->events = {{0.0f, "Loop"}};
        anim->AddState("Idle", idle, {{"Go", true, "Open"}});
        anim->AddState("Open", open);
    }
};

TEST_F(AnimatorFixture, EventFiresOnceInTheFrameThePlayheadPassesIt) {
    anim->Play("Open");
    std::vector<int> firedAt;
    // 0.125 is exact in binary, so the playhead lands on 0.5 and 1.0 without rounding. Twelve
    // frames make 1.5 s, which leaves four frames after the end to catch a repeated event.
    for (int frame = 1; frame <= 12; ++frame) {
        const std::size_t before = calls.size();
        anim->Advance(0.125f);
        if (calls.size() != before) firedAt.push_back(frame);
    }
    // 0.5 s is reached exactly at frame 4; the end event at 1.0 at frame 8; nothing after the end.
    EXPECT_EQ(calls, (std::vector<std::string>{"Open", "Late"}));
    EXPECT_EQ(firedAt, (std::vector<int>{4, 8}));
    EXPECT_NEAR(go->transform()->localPosition().x, 2.0f, 1e-5f);
}

TEST_F(AnimatorFixture, EventAtZeroFiresOnFirstAdvanceAndEveryLoop) {
    anim->Play("Idle");
    EXPECT_TRUE(calls.empty());  // not on Play itself
    anim->Advance(0.1f);
    EXPECT_EQ(calls.size(), 1u);
    anim->Advance(0.3f);  // 0.4
    EXPECT_EQ(calls.size(), 1u);
    anim->Advance(0.2f);  // wraps past 0.5
    EXPECT_EQ(calls.size(), 2u);
    // The playhead stands 0.1 into the loop, so one more second takes it to 1.1 and over the 0.5 s
    // length twice; a single Advance has to fire the event once per wrap.
    anim->Advance(1.0f);  // two more loops
    EXPECT_EQ(calls.size(), 4u);
}

TEST_F(AnimatorFixture, LeavingAStateEarlySkipsItsEventsAndTransitionsFollowBools) {
    anim->Play("Open");
    anim->Advance(0.25f);
    anim->Play("Idle");
    anim->Advance(0.4f);
    EXPECT_EQ(calls, (std::vector<std::string>{"Loop"}));
    anim->SetBool("Go", true);
    anim->Advance(0.01f);
    EXPECT_EQ(anim->currentState(), "Open");
    EXPECT_EQ(anim->ClipLength("idle"), 0.5f);
    anim->RenameFirstEvent("open", "Late");
    // The first event, at 0.5, now calls Late. The playhead gets to about 0.61 at most, short of
    // the clip's own Late at 1.0, so the new entry can only come from the renamed event.
    anim->Advance(0.6f);
    EXPECT_EQ(calls, (std::vector<std::string>{"Loop", "Late"}));
}

TEST_F(AnimatorFixture, SystemAdvancesOnGameTimeAndClipPlayerDrivesColourAndActive) {
    app.app().AddSystem(std::make_unique<AnimationSystem>());
    auto* child = GameObject::Create("Glow", go->transform());
    auto* sr = child->AddComponent<SpriteRenderer>();
    auto* player = go->AddComponent<ClipPlayer>();
    auto fade = std::make_shared<AnimationClip>();
    fade->name = "fade";
    fade->length = 1.0f;
    fade->curves = {{"Glow", ClipProperty::Alpha, AnimationCurve{{0.0f, 1.0f, -1.0f, -1.0f}, {1.0f, 0.0f, -1.0f, -1.0f}}},
                    {"Glow", ClipProperty::Active, AnimationCurve{{0.0f, 1.0f, 0, 0}, {0.9f, 1.0f, 0, 0}, {1.0f, 0.0f, 0, 0}}}};
    player->AddClip(fade, "fade");
    ASSERT_TRUE(player->Play("fade"));
    EXPECT_TRUE(player->IsPlaying("fade"));
    app.time().setTimeScale(0.0f);
    app.Step(10, 0.05);
    EXPECT_NEAR(sr->color().a, 1.0f, 1e-5f);  // paused game time holds it
    app.time().setTimeScale(1.0f);
    app.Step(10, 0.05);
    // Ten steps of 0.05 s bring the fade to its middle; the tolerance leaves room for one step of
    // offset.
    EXPECT_NEAR(sr->color().a, 0.5f, 0.06f);
    app.Step(20, 0.05);
    EXPECT_FALSE(player->isPlaying());
    EXPECT_FALSE(child->activeSelf());
}

}  // namespace
