/*
 * Checks how the bot prices a shot, when its release goes through, and which shot a forced turn
 * plays, each on a small rig instead of a full match. Shots are built by hand and handed to the
 * aim or placed in the search's list, so no result depends on a real search. A shot flows from
 * that list to the aim, which prices it and records it as last played, and then through the
 * release gate to the power action. The tests step in at one point of that path and read the state
 * left behind, mainly the aim's shot, the power action's hit flag and power, and the search's last
 * played shot.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "ai/AIAssetLoader.h"
#include "ai/aim/TakeAimHuman1.h"
#include "ai/behaviour/BaseBehaviourProfile.h"
#include "board/player/ActionHandler.h"
#include "board/player/Trajectory.h"
#include "engine/math/Random.h"
#include "tests/ai/support/BotRig.h"

namespace {

using namespace Kovra::Verivi;
using AiTesting::BotRig;
using Engine::Vector3;

// The pocket at (0, 4) and the target coin at (0, 2): the coin-to-pocket line runs along +y.
struct PowerCase {
    const char* what;
    AIShotType type;
    float travel;                   // totalPowerTravelDistance; 0 gives D = 0
    // The order matters: each contact is measured to the next one, and the last one to the
    // striker's spot.
    std::vector<Vector3> hits;      // the path's contacts, from the target outwards
    Vector3 outDir;                 // the first contact's direction, against the line from pocket to coin
    Vector3 strikerPos;
    float expected;
};

// Path length over D gives L, and 0.2 · A is added for the cut, where A is the angle over 90°.
// Follow shots add 0.05 and rebounds 0.1, and the result stays between 0.05 and 1.
TEST(BotPower, ThePowerRuleByShotType) {
    // With the shipped travel of 2 and constant 1.01, D = 2 · 14.241 / (1.01 · 1.41) = 20.
    const Vector3 down{0, -1, 0};
    const Vector3 slant45 = Vector3{1, -1, 0}.normalized();  // 45° from the pocket-to-coin direction: A = 0.5
    // The factor turns degrees into radians. At 9° the angle term is 0.2 · 0.1 = 0.02, below the
    // minimum, so this direction reaches the floor when D is 0.
    const Vector3 slant9 = Vector3{std::sin(9.0f * 0.0174532924f), -std::cos(9.0f * 0.0174532924f), 0};  // A = 0.1
    // A travel of 0 leaves only the angle term and the follow shot's extra. A travel of 0.2 makes
    // D = 2, so a path of 7.4 gives L = 3.7 and must be cut to 1.
    const PowerCase cases[] = {
        {"direct, D = 0: 0.2 · A", AIShotType::DIRECT_POCKET, 0.0f, {{0, 1.37f, 0}}, slant45, {0, -3.4f, 0}, 0.1f},
        {"direct, D = 0, small angle: floored", AIShotType::DIRECT_POCKET, 0.0f, {{0, 1.37f, 0}}, slant9, {0, -3.4f, 0}, 0.05f},
        {"follow, D = 0: 0.05 + 0.2 · A", AIShotType::FOLLOW_POCKET, 0.0f, {{0, 1.44f, 0}}, slant45, {0, -3.4f, 0}, 0.15f},
        // Pocket to contact 2.63, contact to spot 4.77: L = 7.4 / 20.
        {"direct: L + 0.2 · A", AIShotType::DIRECT_POCKET, 2.0f, {{0, 1.37f, 0}}, down, {0, -3.4f, 0}, 7.4f / 20.0f},
        {"direct beyond D: capped", AIShotType::DIRECT_POCKET, 0.2f, {{0, 1.37f, 0}}, slant9, {0, -3.4f, 0}, 1.0f},
        {"third pocket at L = 1: capped", AIShotType::THIRD_POCKET, 0.2f, {{0, 1.37f, 0}}, down, {0, -3.4f, 0}, 1.0f},
        // Two contacts: 2.63 + 1.0 + 3.77 = 7.4; +0.1 for a rebound.
        {"rebound: consecutive legs", AIShotType::REBOUNCE_POCKET, 2.0f, {{0, 1.37f, 0}, {0, 0.37f, 0}}, down, {0, -3.4f, 0},
         7.4f / 20.0f + 0.1f},
        // Pocket to coin 2 and spot to coin 5.4: 7.4 / 20 + 0.05.
        {"follow: from the coin, plus 0.05", AIShotType::FOLLOW_POCKET, 2.0f, {{0, 1.44f, 0}}, down, {0, -3.4f, 0},
         7.4f / 20.0f + 0.05f},
        {"none: exactly the minimum", AIShotType::NONE, 2.0f, {{0, 1.37f, 0}}, slant45, {0, -3.4f, 0}, 0.05f},
    };
    // A new rig for each row keeps the coins and pockets of earlier rows off the board.
    for (const PowerCase& c : cases) {
        SCOPED_TRACE(c.what);
        BotRig rig;
        ASSERT_NE(rig.aim, nullptr);
        Coin* coin = rig.AddCoin({0, 2, 0});
        VeriviHole* hole = rig.AddHole({0, 4, 0});
        rig.aim->totalPowerTravelDistance = c.travel;
        // Comparing floats exactly works here because the table holds the same literal; nothing
        // was computed.
        if (c.travel == 2.0f) {
            EXPECT_NEAR(rig.aim->TotalPowerTravelDistance(), 20.0f, 1e-3f);
        }
        const AIShot shot = BotRig::Shot(c.type, coin, hole, c.strikerPos, c.hits, c.outDir);
        EXPECT_NEAR(rig.aim->CalculatePower(shot), c.expected, 1e-4f);
    }
}

// These shots take no price from their path: the power is drawn between 0.9 and 1. Pricing the
// same shot twice must give two values, so a price kept per shot would fail.
TEST(BotPower, JustHitShotsDrawAFreshPowerEachTime) {
    for (AIShotType type : {AIShotType::JUST_HIT_MY_COIN, AIShotType::JUST_HIT_MY_COIN_WITH_REBOUNCE}) {
        BotRig rig;
        // The fixed seed makes both draws the same in every run, so the inequality below cannot
        // fail by chance.
        Engine::RandomSource random(3);
        rig.aim->SetRandomSource(random);
        const AIShot shot = BotRig::Shot(type, rig.AddCoin({0, 2, 0}), rig.AddHole({0, 4, 0}), {0, -3.4f, 0}, {{0, 1.37f, 0}});
        const float first = rig.aim->CalculatePower(shot);
        const float second = rig.aim->CalculatePower(shot);
        EXPECT_GE(first, 0.9f);
        EXPECT_LE(first, 1.0f);
        EXPECT_GE(second, 0.9f);
        EXPECT_LE(second, 1.0f);
        EXPECT_NE(first, second);
    }
}

// The release gate, by what stands in its way.
TEST(BotRelease, TheGateDropsOrReleases) {
    struct Case {
        const char* what;
        bool noMode;
        bool blocked;
        float power;
        bool released;
        // Slider resets expected after the call. Only the invalid spot causes one; the other
        // refusals leave the slider alone.
        int resets;
    };
    const Case cases[] = {
        {"no game mode", true, false, 0.6f, false, 0},
        {"invalid spot", false, true, 0.6f, false, 1},
        {"too little power", false, false, 0.04f, false, 0},
        {"a release", false, false, 0.6f, true, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        BotRig rig;
        rig.striker->SetStrikerIfPositionValid({0.5f, -3.4f, 0});
        // Laid after the striker is placed, about 0.14 from its centre, so the spot was free when
        // chosen and is blocked only at the release.
        if (c.blocked) rig.AddCoin({0.6f, -3.3f, 0});
        // The running timer is the witness: a release stops it, while a dropped one must leave the
        // turn's clock going.
        rig.mode->StartTimer(20.0f, nullptr);
        rig.bot->actionHandler->ActivateAction(rig.aim);
        ASSERT_TRUE(rig.mode->IsTimerRunning());
        // Removed only after the aim is active, so the release is the one step that meets the
        // missing mode.
        if (c.noMode) rig.manager->currentGameMode = nullptr;
        rig.aim->OnShoot(c.power);
        const bool current = rig.bot->actionHandler->currentAction.get() == rig.power;
        EXPECT_EQ(current, c.released);
        EXPECT_EQ(rig.power->IsHitted(), c.released) << "hit in the frame of the release";
        EXPECT_EQ(rig.slider->resets, c.resets);
        rig.manager->currentGameMode = rig.mode;
        EXPECT_EQ(rig.mode->IsTimerRunning(), !c.released);
        if (c.released) {
            EXPECT_FLOAT_EQ(rig.power->power, c.power);
            EXPECT_FLOAT_EQ(rig.aim->currentRatio, rig.striker->GetBaselineRatio({0.5f, -3.4f, 0}))
                << "the hit starts from where the bot placed its striker";
        }
    }
}

// Calls the pointer handlers directly, so the aim itself has to ignore them, whatever the input
// layer would filter. The position is compared exactly because nothing may write to it.
TEST(BotRelease, TouchesNeverMoveTheBotsStriker) {
    BotRig rig;
    rig.striker->SetStrikerIfPositionValid({0.5f, -3.4f, 0});
    rig.bot->actionHandler->ActivateAction(rig.aim);
    rig.aim->InputManager_onPointerDown();
    rig.aim->InputManager_onPointerUp();
    EXPECT_FALSE(rig.aim->isPointerDown);
    EXPECT_EQ(rig.bot->actionHandler->currentAction.get(), rig.aim);
    EXPECT_EQ(rig.striker->transform()->position(), (Vector3{0.5f, -3.4f, 0}));
}

// A plain aim of a few frames, so a release comes soon after the search.
const char* kQuickAim = R"({"kind": "TakeAimHuman1", "waitBeforeMove": [0.05, 0.05], "moveTime": [0.1, 0.1],
    "curveMove": [[0, 0, 1, 1], [1, 1, 1, 1]], "waitBeforeSwipe": [0.05, 0.05], "swipeTime": [0.1, 0.1],
    "curveSwipe": [[0, 0, 1, 1], [1, 1, 1, 1]]})";

// A profile that plays every shot as searched.
std::shared_ptr<BaseBehaviourProfile> AsSearched() {
    auto profile = std::make_shared<BaseBehaviourProfile>();
    profile->aIType = AIType::ONLINE_AI;
    profile->behaviourExecutionRate = -1;  // no draw passes
    return profile;
}

TEST(BotRelease, ASwappedShotIsReleasedWithItsOwnPower) {
    BotRig rig;
    AIAssetLoader loader;
    loader.Provide("ai/t/quick.json", kQuickAim);
    auto quick = loader.Load<TakeAimProfile>("ai/t/quick.json");
    ASSERT_NE(quick, nullptr) << loader.lastError();
    // Leaves the quick aim as the only profile to choose, so the release falls within the
    // 120-frame limit.
    rig.selector->difficultyProfiles.clear();
    rig.selector->defaultProfile = quick;
    rig.behaviour->SetAIBehaviour(AsSearched());
    Coin* coin = rig.AddCoin({0, 2, 0});
    rig.bot->actionHandler->ActivateAction(rig.aim);
    rig.search->StopAllCoroutines();  // the prepared list stands in for the search
    rig.search->aiShots = {BotRig::Shot(AIShotType::DIRECT_POCKET, coin, rig.AddHole({0, 4, 0}), {0.5f, -3.4f, 0},
                                        {{0, 1.37f, 0}}, {0, -1, 0})};
    rig.aim->CallAIProfileToMakeShot();
    // Kept for the last check: the search's record is made at pricing, so it holds this power and
    // not the swapped one.
    const float searched = rig.aim->aiShot.power;
    rig.aim->aiShot.power = 0.77f;  // a behaviour swapped the shot after pricing
    // If the two powers were equal, the checks below could not tell which one was played.
    ASSERT_NE(searched, 0.77f);
    ASSERT_TRUE(rig.app->StepUntil([&] { return rig.power->IsHitted(); }, 120));
    EXPECT_FLOAT_EQ(rig.power->power, 0.77f);
    EXPECT_FLOAT_EQ(rig.search->lastPlayedAIShot.power, searched);
}

// A forced shot takes the first candidate whose coin differs from the last one played. When all of
// them repeat that coin, it draws from the whole list.
TEST(BotForcedShot, TheFirstCandidateUnlessItRepeatsTheLastCoin) {
    BotRig rig;
    Coin* a = rig.AddCoin({-1, 2, 0});
    Coin* b = rig.AddCoin({1, 2, 0});
    VeriviHole* hole = rig.AddHole({0, 4, 0});
    // The spot's x doubles as the candidate's label, since the chosen shot is recognised by it
    // afterwards.
    const auto shot = [&](Coin* c, float x) { return BotRig::Shot(AIShotType::DIRECT_POCKET, c, hole, {x, -3.4f, 0}, {{0, 1, 0}}); };
    struct Case {
        const char* what;
        std::vector<AIShot> list;
        Coin* last;
        float expectedX;  // the chosen candidate's spot
    };
    // In the last row coin a was just played, so 0.1 and 0.2 are passed over and 0.3 is taken. In
    // the second row b was last, so the first candidate stands.
    const Case cases[] = {
        {"nothing played yet", {shot(a, 0.1f), shot(b, 0.2f)}, nullptr, 0.1f},
        {"another coin last", {shot(a, 0.1f), shot(b, 0.2f)}, b, 0.1f},
        {"the first repeats: next other coin", {shot(a, 0.1f), shot(a, 0.2f), shot(b, 0.3f)}, a, 0.3f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        rig.search->aiShots = c.list;
        // Each forced shot overwrites this record, so it is cleared before the row sets its own
        // last coin.
        rig.search->lastPlayedAIShot = {};
        rig.search->lastPlayedAIShot.coin = c.last;
        rig.aim->SetRandomShot();
        EXPECT_FLOAT_EQ(rig.aim->aiShot.strikerPos.x, c.expectedX);
        EXPECT_EQ(rig.search->lastPlayedAIShot.strikerPos.x, c.expectedX);
        EXPECT_GT(rig.aim->aiShot.power, 0.0f) << "priced";
    }
    // Every candidate repeats it: a uniform pick of the list.
    rig.search->aiShots = {shot(a, 0.1f), shot(a, 0.2f), shot(a, 0.3f)};
    std::set<float> picked;
    // With three equally likely candidates, the chance that 60 draws miss one of them is below one
    // in a billion.
    for (int i = 0; i < 60; ++i) {
        rig.search->lastPlayedAIShot.coin = a;
        rig.aim->SetRandomShot();
        picked.insert(rig.aim->aiShot.strikerPos.x);
    }
    EXPECT_EQ(picked.size(), 3u);
}

// A resumed turn that forces the shot: from its own spot, and never twice.
TEST(BotForcedShot, AForcedShotKeepsItsSpotAndNeverMovesAShotUnderWay) {
    struct Case {
        const char* what;
        bool releasedBefore;
        bool animationRunning;
    };
    for (const Case c : {Case{"plain", false, false}, Case{"after the release", true, false},
                         Case{"beside a running aim", false, true}}) {
        SCOPED_TRACE(c.what);
        BotRig rig;
        AIAssetLoader loader;
        loader.Provide("ai/t/quick.json", kQuickAim);
        auto quick = loader.Load<TakeAimProfile>("ai/t/quick.json");
        ASSERT_NE(quick, nullptr);
        Coin* coin = rig.AddCoin({0, 2, 0});
        // Starts away from both 1.2, the forced spot, and -2, the other aim's target, so the final
        // spot shows which shot moved the striker.
        rig.striker->SetStrikerIfPositionValid({-1.0f, -3.4f, 0});
        rig.bot->actionHandler->ActivateAction(rig.aim);
        rig.search->StopAllCoroutines();
        // One candidate only, so the forced choice is known in advance.
        rig.search->aiShots = {BotRig::Shot(AIShotType::DIRECT_POCKET, coin, rig.AddHole({0, 4, 0}), {1.2f, -3.4f, 0},
                                            {{0, 1.37f, 0}}, {0, -1, 0})};
        int releases = 0;
        if (c.releasedBefore) rig.aim->OnShoot(0.5f);
        if (c.animationRunning) {
            AIShot other = rig.search->aiShots.front();
            other.strikerPos = {-2.0f, -3.4f, 0};
            // Starts a second aim towards another spot, whose completion would count a release and
            // shoot at 0.5. Two frames leave it well short of its end, so the forced shot has to
            // cut it.
            quick->TakeAim(rig.bot, other, [&] { ++releases; rig.aim->OnShoot(0.5f); });
            rig.app->Step(2);
        }
        // Taken before the forced call, to prove that the earlier release was already under way.
        const bool wasHit = rig.power->IsHitted();
        const Vector3 before = rig.striker->transform()->position();
        rig.bot->SetAndMakeShot();
        // Far longer than the quick aim's 0.3 s, so an aim that survived the cut would have
        // completed and raised the count.
        rig.app->Step(60);
        EXPECT_EQ(releases, 0) << "a cut aim never completes";
        EXPECT_TRUE(rig.power->IsHitted());
        if (c.releasedBefore) {
            EXPECT_TRUE(wasHit);
            EXPECT_FLOAT_EQ(rig.power->power, 0.5f) << "the released shot stands";
            EXPECT_NE(rig.striker->transform()->position().x, 1.2f);
            (void)before;
        } else {
            // Compares the ratio and not the striker's position, because after these frames the
            // hit has already carried the striker away from its spot.
            EXPECT_FLOAT_EQ(rig.aim->currentRatio, rig.striker->GetBaselineRatio({1.2f, -3.4f, 0}))
                << "the hit leaves from the chosen spot";
        }
    }
}

}  // namespace
