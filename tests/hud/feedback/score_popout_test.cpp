#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/object/GameObject.h"
#include "engine/object/Instantiate.h"
#include "engine/object/Ref.h"
#include "engine/time/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "hud/feedback/CricketScorePopout.h"
#include "hud/feedback/FeedbackLook.h"
#include "hud/feedback/PopoutPrefabs.h"
#include "hud/feedback/ScorePopout.h"
#include "tests/support/TestApp.h"

namespace {

using namespace Kovra::Verivi;

// A small authored template: a quick flight, a plain straight-line curve and no step pause.
FeedbackLook SmallLook() {
    FeedbackLook look;
    look.times = 0.3f;
    look.waitTime = 0.0f;
    look.animationCurve = {{0, 0, 1, 1}, {1, 1, 1, 1}};
    return look;
}

// The badge's numbers as they change, and when the popout is gone.
struct PopoutRun {
    std::vector<int> badge;
    double goneAfter = -1.0;
    bool multiplierShown = false;
};

PopoutRun Play(Testing::TestApp& app, int n, int m) {
    Engine::GameObject* made = Engine::Instantiate(Prefabs::ScorePopoutTemplate(SmallLook()), nullptr);
    Engine::Ref<ScorePopout> popout(made->GetComponent<ScorePopout>());
    Engine::Ref<Engine::Text> mini = popout->miniScoreText;
    PopoutRun run;
    const double start = Engine::Time::time();
    popout->Play(n, m, {0, 0, 0}, {300, 500, 0});
    run.multiplierShown = popout->multiplierText->gameObject()->activeSelf();
    std::string last = mini->text;
    run.badge.push_back(std::stoi(last));
    while (popout && Engine::Time::time() - start < 10.0) {
        app.Step();
        if (mini && mini->text != last) {
            last = mini->text;
            run.badge.push_back(std::stoi(last));
        }
    }
    if (!popout) run.goneAfter = Engine::Time::time() - start;
    return run;
}

std::vector<int> Counted(std::initializer_list<std::pair<int, int>> legs) {
    std::vector<int> seq;
    for (auto [from, to] : legs) {
        const int step = from <= to ? 1 : -1;
        for (int j = from;; j += step) {
            if (seq.empty() || seq.back() != j) seq.push_back(j);
            if (j == to) break;
        }
    }
    return seq;
}

struct BadgeCase {
    const char* name;
    int n, m;
    std::vector<int> badge;
};

class PopoutBadge : public ::testing::TestWithParam<BadgeCase> {};

// The whole popout on the stepped clock: pop 0.5 s, 0.1 s, flight, badge in 0.5 s and 1 s, badge
// out 0.5 s and 2 s, so it is gone about 4.6 s plus the flight after it started.
TEST_P(PopoutBadge, CountsUpToThePucksTotalBackToZeroAndGoes) {
    const BadgeCase& c = GetParam();
    Testing::TestApp app;
    app.Step();
    const PopoutRun run = Play(app, c.n, c.m);
    EXPECT_EQ(run.multiplierShown, c.m > 1);
    EXPECT_EQ(run.badge, c.badge);
    const double expected = 4.6 + SmallLook().times;
    EXPECT_NEAR(run.goneAfter, expected, 0.15);
}

INSTANTIATE_TEST_SUITE_P(Popouts, PopoutBadge,
                         ::testing::Values(BadgeCase{"NoMultiplier", 5, 1, Counted({{0, 5}, {5, 0}})},
                                           BadgeCase{"Times3", 5, 3, Counted({{0, 5}, {5, 15}, {15, 0}})}),
                         [](const auto& named) { return std::string(named.param.name); });

TEST(Popout, AMultiplierWithoutAnEntryTakesTheFirstColourAndNoTrail) {
    Testing::TestApp app;
    Engine::GameObject* made = Engine::Instantiate(Prefabs::ScorePopoutTemplate(SmallLook()), nullptr);
    auto* popout = made->GetComponent<ScorePopout>();
    ASSERT_GE(popout->multiplier.size(), 2u);
    popout->multiplier[0].MultiplierColor = {0.1f, 0.2f, 0.3f, 1};
    popout->Play(20, 7, {0, 0, 0}, {0, 400, 0});
    // The multiplier text pops as the score text starts its flight, 0.6 s in.
    app.StepSeconds(0.75);
    EXPECT_EQ(popout->multiplierText->text, "X7");
    EXPECT_EQ(popout->multiplierText->color, popout->multiplier[0].MultiplierColor);
    for (const Multiplier& entry : popout->multiplier) EXPECT_FALSE(entry.particleSystem->activeSelf()) << entry.MultiplierNum;

    // A known value lights its own trail only.
    popout->ActiveMultiPlayerTrail(3);
    for (const Multiplier& entry : popout->multiplier) EXPECT_EQ(entry.particleSystem->activeSelf(), entry.MultiplierNum == 3);
    // An empty table is white.
    popout->multiplier.clear();
    EXPECT_EQ(popout->GetColor(2), Engine::Color::white());
}

struct ArcCase {
    const char* name;
    Engine::Vector3 start, end, midpoint;
};

class PopoutArc : public ::testing::TestWithParam<ArcCase> {};

TEST_P(PopoutArc, TheControlPointLeansSidewaysByTheMagnitude) {
    const ArcCase& c = GetParam();
    Testing::TestApp app;
    auto* popout = Engine::Instantiate(Prefabs::ScorePopoutTemplate(SmallLook()), nullptr)->GetComponent<ScorePopout>();
    ASSERT_FLOAT_EQ(popout->magnitude, 0.4f);
    popout->startPoint = c.start;
    popout->endPoint = c.end;
    popout->SetPositionValue();
    EXPECT_NEAR(popout->midpoint.x, c.midpoint.x, 1e-4f);
    EXPECT_NEAR(popout->midpoint.y, c.midpoint.y, 1e-4f);
    EXPECT_NEAR(popout->midpoint.z, c.midpoint.z, 1e-4f);
}

INSTANTIATE_TEST_SUITE_P(
    Arcs, PopoutArc,
    ::testing::Values(ArcCase{"SamePointFliesStraight", {40, 60, 0}, {40, 60, 0}, {40, 60, 0}},
                      ArcCase{"UnderTheLimitFliesStraight", {0, 0, 0}, {0.000005f, 0, 0}, {0.0000025f, 0, 0}},
                      // d = start - end = (-100, 0, 0): the middle plus 0.4 × (0, 0, -100).
                      ArcCase{"Sideways", {0, 0, 0}, {100, 0, 0}, {50, 0, -40}},
                      // d = (0, -200, 50): the middle plus 0.4 × (-50, -200, 0).
                      ArcCase{"UpAndIn", {0, 0, 50}, {0, 200, 0}, {-20, 20, 25}}),
    [](const auto& named) { return std::string(named.param.name); });

// The flight on a straight line when start and end agree: the text never leaves the line.
TEST(Popout, AFlightWithoutLengthStaysOnItsPoint) {
    Testing::TestApp app;
    auto* popout = Engine::Instantiate(Prefabs::ScorePopoutTemplate(SmallLook()), nullptr)->GetComponent<ScorePopout>();
    popout->offsetY = 0.0f;
    popout->offsetForScale = {};
    popout->Play(10, 1, {0, 0, 0}, {0, 0, 0});
    // The pop drifts the text 0.3 right per step; the flight then brings it back to the end point.
    app.StepSeconds(0.6 + SmallLook().times + 0.05);
    const Engine::Vector3 at = popout->scoreText->transform()->position();
    EXPECT_NEAR(at.x, 0.0f, 1e-3f);
    EXPECT_NEAR(at.y, 0.0f, 1e-3f);
}

TEST(CricketPopout, MergesIntoTheProductAndIsGoneAboutTwoPointEightSecondsLater) {
    Testing::TestApp app;
    app.Step();
    Engine::GameObject* made = Engine::Instantiate(Prefabs::CricketScorePopoutTemplate(SmallLook()), nullptr);
    Engine::Ref<CricketScorePopout> popout(made->GetComponent<CricketScorePopout>());
    Engine::Ref<Engine::Text> number = popout->scoreNumberText;
    const double start = Engine::Time::time();
    popout->PlayCricket(nullptr, nullptr, 4, 3, {0, 0, 0}, {0, 600, 0});
    EXPECT_EQ(popout->scoreMultiplierImage->sprite, popout->SpriteOf(3));
    EXPECT_EQ(number->text, "4");
    // Before the merge the puck shows its face value; from the flight on, the product.
    app.StepSeconds(0.8);
    EXPECT_EQ(number->text, "4");
    app.StepSeconds(0.3);
    EXPECT_EQ(number->text, "12");
    app.StepUntil([&] { return !popout; }, 600);
    EXPECT_FALSE(popout);
    EXPECT_NEAR(Engine::Time::time() - start, 2.8, 0.12);
}

TEST(CricketPopout, AMultiplierWithoutAnEntryTakesTheFirstSprite) {
    Testing::TestApp app;
    auto* popout = Engine::Instantiate(Prefabs::CricketScorePopoutTemplate(SmallLook()), nullptr)->GetComponent<CricketScorePopout>();
    ASSERT_GE(popout->cricketScoreMultiplier.size(), 2u);
    EXPECT_EQ(popout->SpriteOf(9), popout->cricketScoreMultiplier[0].sprite);
    EXPECT_EQ(popout->SpriteOf(2), popout->cricketScoreMultiplier[1].sprite);
}

}  // namespace
