/*
 * Plays the icon flight on stepped frames and checks when its completion callback fires, where
 * icons land, and what a replay, a deactivation or a rebuild does to a running flight. The Flight
 * fixture wires the component to its nodes, and tests follow progress by counting the copies still
 * active.
 */
#include <gtest/gtest.h>

#include "engine/object/GameObject.h"
#include "menus/anim/CoinCollectAnimation.h"
#include "tests/menus/support/KitFixture.h"

namespace {

using Kovra::Verivi::CoinCollectAnimation;
using KitTest::Kit;

// A flight with its template icon and its start, middle and end nodes, as a view authors it.
struct Flight {
    // Declared first so that the kit exists before the node initialisers below run.
    Kit kit;
    CoinCollectAnimation* flight = nullptr;
    Engine::RectTransform* start = Kit::Node("Start");
    Engine::RectTransform* end = Kit::Node("End");

    explicit Flight(int count = 10) {
        start->setPosition({100, 100, 0});
        end->setPosition({900, 1700, 0});
        flight = kit.AddAuthored<CoinCollectAnimation>("Flight", [&](CoinCollectAnimation& f) {
            Engine::GameObject* icon = Kit::Node("Icon", f.transform())->gameObject();
            f.collectImage = Engine::Ref<Engine::UI::Image>(icon->AddComponent<Engine::UI::Image>());
            icon->SetActive(false);
            f.count = count;
            f.startPos = Engine::Ref<Engine::Transform>(start);
            f.endPos = Engine::Ref<Engine::Transform>(end);
            f.midPos = Engine::Ref<Engine::Transform>(Kit::Node("Mid"));
            f.moveCurve = KitTest::Linear();
            f.scaleCurve = KitTest::Linear();
        });
    }
    // Landed copies are switched off rather than removed, so active ones are those waiting or
    // flying; the template isn't in this list.
    int Flying() const {
        int n = 0;
        for (const auto& image : flight->instanceImages) n += image && image->gameObject()->activeSelf() ? 1 : 0;
        return n;
    }
};

struct DoneCase {
    const char* name;
    int count;
    double doneAt;       // seconds after the play
    double lastLanding;  // seconds after the play; negative: nothing flies
};

class FlightTimeline : public ::testing::TestWithParam<DoneCase> {};

TEST_P(FlightTimeline, DoneComesAFixedTimeAfterThePlayWhileIconsMayStillFly) {
    const DoneCase& c = GetParam();
    Flight f(c.count);
    // Minus one means not yet; a callback that never fires therefore fails the check on doneAt.
    double doneAt = -1, landedAt = -1;
    const double start = f.kit.GameNow();
    f.flight->PlayMove([&] { doneAt = f.kit.GameNow() - start; });
    // All copies are active straight after the play, though they set off one per frame.
    EXPECT_EQ(f.Flying(), c.count);
    // 240 frames are four seconds, well past the last landing at 9/60 + 2 = 2.15 s. Completion for
    // ten icons is due much earlier, at 10/60 + 0.5, about 0.67 s.
    for (int frame = 0; frame < 240; ++frame) {
        f.kit.Frames(1);
        if (landedAt < 0 && f.Flying() == 0) landedAt = f.kit.GameNow() - start;
    }
    EXPECT_NEAR(doneAt, c.doneAt, 1.5 * KitTest::kFrame);
    if (c.lastLanding > 0) {
        EXPECT_NEAR(landedAt, c.lastLanding, 2.5 * KitTest::kFrame);
    }
}

INSTANTIATE_TEST_SUITE_P(At60Fps, FlightTimeline,
                         ::testing::Values(DoneCase{"NoIcons", 0, 0.5, -1},
                                           // One start a frame: ten frames, then half a second.
                                           DoneCase{"Defaults", 10, 10 * KitTest::kFrame + 0.5, 9 * KitTest::kFrame + 2.0}),
                         [](const auto& p) { return std::string(p.param.name); });

TEST(Flight, IconsLandOnTheEndNode) {
    Flight f(3);
    f.flight->PlayMove(nullptr);
    const auto* icon = f.flight->instanceImages[0].get();
    f.kit.Frames(60);
    // Still on its way after one second of a two-second flight.
    EXPECT_TRUE(icon->gameObject()->activeSelf());
    // Now 130 frames in, about 2.17 s, so the first icon's two seconds are over.
    f.kit.Frames(70);
    EXPECT_FALSE(icon->gameObject()->activeSelf());
    EXPECT_NEAR(icon->transform()->position().x, 900.0f, 1e-3);
    EXPECT_NEAR(icon->transform()->position().y, 1700.0f, 1e-3);
}

TEST(Flight, AReplayOrADeactivationCancelsTheEarlierCompletion) {
    Flight f;
    int first = 0, second = 0;
    f.flight->PlayMove([&] { ++first; });
    // Completion is due around frame 40, so the replay after 20 frames comes while the first
    // callback is still pending.
    f.kit.Frames(20);
    f.flight->PlayMove([&] { ++second; });
    // Every copy is back at the new start.
    EXPECT_EQ(f.Flying(), 10);
    f.kit.Frames(120);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);

    f.flight->PlayMove([&] { ++second; });
    // Again cut before completion is due; second must stay at 1 from the earlier play.
    f.kit.Frames(5);
    f.flight->gameObject()->SetActive(false);
    f.flight->gameObject()->SetActive(true);
    f.kit.Frames(120);
    EXPECT_EQ(second, 1);
    // Coming back on hides the copies left where the cut flights stopped.
    EXPECT_EQ(f.Flying(), 0);
}

TEST(Flight, ANewSetOfCopiesReplacesTheOldOne) {
    Flight f(4);
    // A Ref can be tested after its object is destroyed, where a raw pointer would dangle.
    const Engine::Ref<Engine::GameObject> old(f.flight->instanceImages[0]->gameObject());
    f.flight->count = 7;
    f.flight->MakeInstances();
    // One frame passes before the check, leaving room for destruction that is put off to the
    // frame's end.
    f.kit.Frames(1);
    EXPECT_FALSE(old);
    EXPECT_EQ(f.flight->instanceImages.size(), 7u);
}

}  // namespace
