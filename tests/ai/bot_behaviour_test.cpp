/*
 * Checks how the bot turns a searched shot into the one it plays: untouched, handed to a
 * behaviour, or bent by the error model. The selection tests fix the random draws by seed, count
 * runs on stub aims and behaviours, and recognise the error model by how far the angle has moved
 * from kAngle. The error tests skip that choice and call ErrorForShot on a hand-made shot, mostly
 * with equal range ends so that only the sign is left to chance. The last test feeds pocket and
 * turn-end events into the streak count the selection tests set by hand.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "ai/aim/TakeAimProfile.h"
#include "ai/behaviour/AIProfiles.h"
#include "ai/behaviour/BaseBehaviour.h"
#include "ai/behaviour/BaseBehaviourProfile.h"
#include "ai/behaviour/ErrorForShot.h"
#include "board/match/PlayerTeam.h"
#include "engine/math/Random.h"
#include "tests/ai/support/BotRig.h"

namespace {

using namespace Kovra::Verivi;
using AiTesting::BotRig;
using AiTesting::SeedGiving;
using Engine::Vector3;

// An aiming animation that only counts the runs it is asked for.
struct CountingAim : TakeAimProfile {
    int runs = 0;
    // The completion callback is dropped, so a shot is never released here; SelectionRig::Run
    // passes an empty one and waits for nothing.
    void TakeAim(BasePlayer*, const AIShot&, std::function<void()>) override { ++runs; }
    void Read(AIAssetReader&) override {}
    Engine::Routine Sequence() override { co_return; }
};

// Goes on to the aiming step through ExecuteTakeAimProfile, which is what brings the aim count to
// 1 when a behaviour is picked. It leaves the angle alone, so a picked behaviour shows a change of
// 0.
struct CountingBehaviour : BaseBehaviour {
    int runs = 0;
    void ExecuteBehaviour(AIPlayer& player, AIAimProfileSelector& selector, AIStrikerAimAction& action,
                          std::function<void()> onComplete) override {
        ++runs;
        ExecuteTakeAimProfile(player, selector, action, std::move(onComplete));
    }
    void Read(AIAssetReader&) override {}
};

// An error model that only turns the angle by exactly `size` either way.
ErrorForShot AngleOnly(float size) {
    ErrorForShot e;
    e.isAngleError = true;
    // Equal ends leave one possible size: with 5, an angle of 40 becomes 35 or 45.
    e.angleErrorRange = {size, size};
    return e;
}

// Both rigs write this into their shot, and angle errors are measured as the distance from it.
constexpr float kAngle = 40.0f;

struct SelectionRig {
    BotRig rig;
    std::shared_ptr<CountingAim> aim = std::make_shared<CountingAim>();
    std::shared_ptr<CountingBehaviour> first = std::make_shared<CountingBehaviour>();
    std::shared_ptr<CountingBehaviour> second = std::make_shared<CountingBehaviour>();
    std::shared_ptr<BaseBehaviourProfile> profile = std::make_shared<BaseBehaviourProfile>();
    Engine::RandomSource random;

    SelectionRig() {
        // With no profile per difficulty the default one is used, so whichever path a shot takes,
        // its animation is counted in `aim`.
        rig.selector->difficultyProfiles.clear();
        rig.selector->defaultProfile = aim;
        profile->aIType = AIType::ONLINE_AI;
        profile->aIShotErrors = {{AIShotType::DIRECT_POCKET, AngleOnly(5.0f)}};
        // The threshold the streak cases lean on: a streak of 1 leaves a picked behaviour in
        // place, 2 replaces it with the error model.
        profile->aIShotErrors[0].errorForShot.coinStreak = 2;
        rig.behaviour->SetAIBehaviour(profile);
        rig.aim->aiShot = BotRig::Shot(AIShotType::DIRECT_POCKET, rig.AddCoin({0, 2, 0}), rig.AddHole({0, 4, 0}),
                                       {0, -3.4f, 0}, {{0, 1.37f, 0}});
        // Set after the whole shot has been assigned, which would otherwise overwrite it.
        rig.aim->aiShot.angle = kAngle;
    }
    // Good for one run per rig: an error ends up in the rig's own shot, so a second run would
    // measure both errors together. Seeding comes before the source is handed over, so the first
    // number drawn is the first one the caller asked for.
    void Run(std::uint64_t seed) {
        random.Seed(seed);
        profile->SetRandomSource(random);
        rig.behaviour->ExecuteBehaviour(rig.bot, rig.selector, rig.aim, [] {});
    }
    // The sign of an error is random, so 35 and 45 must both read as 5.
    float AngleChange() const { return std::fabs(rig.aim->aiShot.angle - kAngle); }
};

TEST(BehaviourSelection, WhatTheDrawsDecideForAShot) {
    // FIRST, SECOND and AS_SEARCHED leave the angle where it was and differ only in the run
    // counts; ERROR_MODEL alone moves it.
    enum Outcome { FIRST, SECOND, ERROR_MODEL, AS_SEARCHED };
    struct Case {
        const char* what;
        AIType type;
        int rate;
        std::vector<int> chances;  // of the first and second behaviour
        std::vector<int> draws;    // the rate draw, then the pick
        int streak;
        Outcome outcome;
    };
    // Both comparisons include equality. A rate of 0 therefore still lets a draw of 0 through, and
    // a pick of 0 takes a behaviour of chance 0. With chances 30 and 30 the running sums are 30
    // and 60: a pick of 60 passes the first and stops at the second, while 61 is reached by
    // neither. In the computer match the rate, chance and draws would all favour the behaviour, so
    // the type alone decides.
    const Case cases[] = {
        {"computer match: always the error model", AIType::OFFLINE_AI, 100, {100}, {0, 0}, 0, ERROR_MODEL},
        {"rate 0 with a first draw of 0 still considers one", AIType::ONLINE_AI, 0, {50, 50}, {0, 10}, 0, FIRST},
        {"rate 0 with a first draw of 1: as searched", AIType::ONLINE_AI, 0, {50, 50}, {1}, 0, AS_SEARCHED},
        {"rate 100 always considers one", AIType::ONLINE_AI, 100, {50, 50}, {100, 70}, 0, SECOND},
        {"a pick of 0 takes the first even at chance 0", AIType::ONLINE_AI, 100, {0, 50}, {40, 0}, 0, FIRST},
        {"the running sum reaching the pick", AIType::ONLINE_AI, 100, {30, 30}, {40, 60}, 0, SECOND},
        {"no behaviour reached: the error model", AIType::ONLINE_AI, 100, {30, 30}, {40, 61}, 0, ERROR_MODEL},
        {"a streak at the threshold forces the error model", AIType::ONLINE_AI, 100, {50, 50}, {40, 10}, 2, ERROR_MODEL},
        {"a streak below it leaves the behaviour", AIType::ONLINE_AI, 100, {50, 50}, {40, 10}, 1, FIRST},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh rig for each case, since run counts, the shot's angle and the streak would carry
        // over.
        SelectionRig s;
        s.profile->aIType = c.type;
        s.profile->behaviourExecutionRate = c.rate;
        s.profile->profileBehaviours = {{s.first, c.chances[0]}};
        if (c.chances.size() > 1) s.profile->profileBehaviours.push_back({s.second, c.chances[1]});
        s.rig.behaviour->currentCoinStreak = c.streak;
        s.Run(SeedGiving(c.draws));
        EXPECT_EQ(s.first->runs, c.outcome == FIRST ? 1 : 0);
        EXPECT_EQ(s.second->runs, c.outcome == SECOND ? 1 : 0);
        EXPECT_FLOAT_EQ(s.AngleChange(), c.outcome == ERROR_MODEL ? 5.0f : 0.0f);
        EXPECT_EQ(s.aim->runs, 1) << "exactly one aiming animation";
        // The profile outlives the shot, so a flag left set would still be set when the next shot
        // is decided.
        EXPECT_FALSE(s.profile->isDefaultBehaviourToBeExecuted) << "the flag is spent within the shot";
    }
}

// The rate draw and the pick would both choose the behaviour, so only the streak can have kept it
// from running. One step gives 5 + 1 = 6; no growth would leave 5, and a second step would give at
// least 7.
TEST(BehaviourSelection, AStreakForcingTheErrorModelGrowsItByExactlyOneStep) {
    SelectionRig s;
    ErrorForShot& e = s.profile->aIShotErrors[0].errorForShot;
    e.isAngleErrorIncreaseOnCoinStreak = true;
    e.angleErrorIncreasePercentage = 20.0f;  // one step: 20 % of 5
    s.profile->behaviourExecutionRate = 100;
    s.profile->profileBehaviours = {{s.first, 100}};
    s.rig.behaviour->currentCoinStreak = 2;
    s.Run(SeedGiving({40, 10}));
    EXPECT_EQ(s.first->runs, 0);
    EXPECT_FLOAT_EQ(s.AngleChange(), 6.0f);
}

TEST(BehaviourSelection, TheProfileOfAComputerMatchFallsBackToTheDefault) {
    BotRig rig;
    auto table = std::make_shared<AIProfiles>();
    const auto profile = [](const char* name) {
        auto p = std::make_shared<BaseBehaviourProfile>();
        p->name = name;
        return p;
    };
    table->behaviourProfileOfDefaultAI = profile("default");
    // Two entries share kind 0 and both list EASY, so getting "easy" shows that the earlier one
    // wins. The kind 1 entry lists HARD only and kind 2 has no entry, which is why asking either
    // for EASY ends at the default.
    table->aIBehavioursProfilesInfos = {{{{BehaviourProfileMode::EASY, {profile("easy")}}}, 0},
                                        {{{BehaviourProfileMode::HARD, {profile("onlineHard")}}}, 1},
                                        {{{BehaviourProfileMode::EASY, {profile("laterPlain")}}}, 0}};
    rig.behaviour->aiProfiles = table;
    struct Case {
        BehaviourProfileMode mode;
        int kind;
        const char* expected;
    };
    for (const Case c : {Case{BehaviourProfileMode::EASY, 0, "easy"}, Case{BehaviourProfileMode::HARD, 1, "onlineHard"},
                         Case{BehaviourProfileMode::MEDIUM, 0, "default"}, Case{BehaviourProfileMode::EASY, 1, "default"},
                         Case{BehaviourProfileMode::EASY, 2, "default"}}) {
        SCOPED_TRACE(c.expected);
        const auto got = rig.behaviour->GetBehaviourProfile(c.mode, c.kind);
        ASSERT_NE(got, nullptr);
        EXPECT_EQ(got->name, c.expected);
    }
    // The overload taking two numbers goes through the same table: 0 and 0 reach the first entry's
    // profile, which then becomes the current one.
    rig.behaviour->SetAIBehaviour(0, 0);
    ASSERT_NE(rig.behaviour->currentBehaviourProfile, nullptr);
    EXPECT_EQ(rig.behaviour->Profile()->name, "easy");
}

// A shot whose cut and coin-to-pocket distance the cases set: the coin at the origin, the pocket
// `distance` up the y axis, the striker travelling along y (no cut).
struct ErrorRig {
    BotRig rig;
    // A fixed seed repeats the same draws on each run, so the checks over many samples cannot pass
    // one time and fail the next.
    Engine::RandomSource random{11};
    AIShot Shot(float distance) {
        AIShot shot = BotRig::Shot(AIShotType::DIRECT_POCKET, rig.AddCoin({0, 0, 0}), rig.AddHole({0, distance, 0}),
                                   {0, -3.4f, 0}, {{0, -0.63f, 0}});
        shot.angle = kAngle;
        shot.power = 0.5f;
        return shot;
    }
};

TEST(ErrorModel, AngleErrorsStayInTheirBandsAndTakeBothSigns) {
    ErrorRig r;
    const AIShot shot = r.Shot(3.0f);
    ErrorForShot e = AngleOnly(0.0f);
    e.angleErrorRange = {2.0f, 5.0f};
    int negative = 0;
    for (int i = 0; i < 400; ++i) {
        const float err = e.GetAngleWithError(*r.rig.bot, shot, r.random) - kAngle;
        EXPECT_GE(std::fabs(err), 2.0f - 1e-4f);
        EXPECT_LE(std::fabs(err), 5.0f + 1e-4f);
        negative += err < 0.0f;
    }
    // The size checks alone would pass if the error always went one way. For 400 fair signs the
    // standard deviation is 10, so the margin of 50 is five deviations wide.
    EXPECT_NEAR(negative, 200, 50);
}

TEST(ErrorModel, CutBandsAndTheDistanceCurveShapeTheAngleError) {
    struct Case {
        const char* what;
        float distance;
        bool bands, curve;
        float size;
    };
    const Case cases[] = {
        {"the record's own range", 3.0f, false, false, 2.0f},
        {"a cut on a shared boundary takes the first band", 3.0f, true, false, 1.0f},
        {"10.1 away: the curve at 1", 10.1f, false, true, 6.0f},
        {"further still: held at 1", 15.0f, false, true, 6.0f},
        {"halfway: the curve at 0.5", 5.05f, false, true, 4.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ErrorRig r;
        const AIShot shot = r.Shot(c.distance);
        ErrorForShot e = AngleOnly(2.0f);
        // With bands on, the band's range replaces the record's own 2: the first band gives 1, and
        // the second would give 9.
        e.isShotAngleRangeEnabled = c.bands;
        // The shot has no cut: 0 lies on the boundary of the first two bands.
        e.angleRangeInfos = {{{-10, 0}, {1, 1}, 0, false, 0}, {{0, 180}, {9, 9}, 0, false, 0}};
        e.isCoinHoleDistanceCurveEnabled = c.curve;
        e.errorMultiplier = 3.0f;
        // A straight line from 0 to 1, read at distance / 10.1. The expected sizes fit a factor
        // that the curve blends from 1 to errorMultiplier: at 1 it is 3, giving 2 · 3 = 6; at 0.5
        // it is 2, giving 2 · 2 = 4.
        e.coinToHoleDistanceErrorCurve = Engine::AnimationCurve({{0, 0, 1, 1}, {1, 1, 1, 1}});
        EXPECT_NEAR(std::fabs(e.GetAngleWithError(*r.rig.bot, shot, r.random) - kAngle), c.size, 1e-3f);
    }
}

TEST(ErrorModel, PowerErrorsAreFlooredAndCappedButAFullPowerShotIsTakenAsDrawn) {
    struct Case {
        const char* what;
        float power, error, fullChance;
        float low, high;  // the result's bounds
    };
    // The error is added or taken away before the limits apply: 0.06 − 0.5 is raised to 0.05 while
    // 0.06 + 0.5 stays 0.56, and 0.9 + 0.5 is cut to 1 while 0.9 − 0.5 stays 0.4. A chance of 100
    // draws from the full-power band instead, whose values all lie under the floor of 0.05.
    const Case cases[] = {
        {"floored at the minimum", 0.06f, 0.5f, 0.0f, 0.05f, 0.56f},
        {"capped at 1", 0.9f, 0.5f, 0.0f, 0.4f, 1.0f},
        {"a full-power band skips the floor", 0.5f, 0.1f, 100.0f, 0.01f, 0.02f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ErrorRig r;
        AIShot shot = r.Shot(3.0f);
        shot.power = c.power;
        ErrorForShot e;
        e.isPowerError = true;
        e.powerErrorRange = {c.error, c.error};
        e.fullPowerShotPossibility = c.fullChance;
        e.fullPowerRange = {{0.01f, 0.02f}};
        bool sawLow = false, sawHigh = false;
        for (int i = 0; i < 100; ++i) {
            const float p = e.GetPowerWithError(*r.rig.bot, shot, r.random);
            EXPECT_GE(p, c.low - 1e-5f);
            EXPECT_LE(p, c.high + 1e-5f);
            sawLow = sawLow || p == c.low;
            sawHigh = sawHigh || p == c.high;
        }
        // The exact comparison works because a limited value is the limit itself. The full-power
        // case is left out, since a draw inside a band need not land on either end.
        if (c.fullChance == 0.0f) {
            EXPECT_TRUE(sawLow || sawHigh) << "the limit is reached";
        }
    }
}

TEST(ErrorModel, AMovedSpotStaysOnTheBaselineAndFreeOrKeepsTheSearchedOne) {
    // e = 0.5 on a 5.2-long baseline moves 0.25 · 5.2 = 1.3.
    struct Case {
        const char* what;
        float from;
        std::vector<Vector3> coins;
        int segments;
        float expected;
    };
    // Right is +x and the baseline ends at ±2.6, so from 2.0 the right spot would be 3.3 and the
    // left one, 0.7, is taken. When both full moves are blocked, ten segments allow a tenth of the
    // move, 1.3 / 10 = 0.13. In the last case the coins at ±0.2 block the short steps too.
    const Case cases[] = {
        {"the right first", 0.0f, {}, 10, 1.3f},
        {"the right blocked: the left", 0.0f, {{1.3f, -3.3f, 0}}, 10, -1.3f},
        {"past the right end: the left", 2.0f, {}, 10, 0.7f},
        {"both blocked: stepping in", 0.0f, {{1.3f, -3.3f, 0}, {-1.3f, -3.3f, 0}}, 10, 0.13f},
        {"both blocked, no steps: kept", 0.0f, {{1.3f, -3.3f, 0}, {-1.3f, -3.3f, 0}}, 0, 0.0f},
        {"hemmed in: kept", 0.0f, {{1.3f, -3.3f, 0}, {-1.3f, -3.3f, 0}, {0.6f, -3.3f, 0}, {-0.6f, -3.3f, 0},
                                   {0.2f, -3.3f, 0}, {-0.2f, -3.3f, 0}}, 10, 0.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        BotRig rig;
        for (Vector3 at : c.coins) rig.AddCoin(at);
        const Vector3 spot = ErrorForShot::MovedSpot(*rig.bot, {c.from, -3.4f, 0}, 0.5f, 1.0f, c.segments);
        EXPECT_NEAR(spot.x, c.expected, 1e-4f);
        EXPECT_FLOAT_EQ(spot.y, -3.4f);
    }
}

TEST(PocketStreak, OnlyTheBotsOwnColourOnItsTurnCounts) {
    BotRig rig;
    PlayerTeam person, botSide;
    person.coinType = CoinType::A;
    botSide.coinType = CoinType::B;
    rig.bot->team = &botSide;
    rig.mode->players = {nullptr, rig.bot};
    // Three turns with one own coin each, then one with the king and an opponent's coin only.
    for (int turn = 1; turn <= 3; ++turn) {
        rig.behaviour->OnCoinPocket(CoinType::B);
        // This marks the end of a turn and does not always clear: the count survives a turn in
        // which an own coin fell and drops to 0 after one without.
        rig.behaviour->OnResetCoinStreak();
        EXPECT_EQ(rig.behaviour->currentCoinStreak, turn);
    }
    // Neither coin adds to the streak or breaks it at once; the 3 stands until the turn ends.
    rig.behaviour->OnCoinPocket(CoinType::KING);
    rig.behaviour->OnCoinPocket(CoinType::A);
    EXPECT_EQ(rig.behaviour->currentCoinStreak, 3);
    rig.behaviour->OnResetCoinStreak();
    EXPECT_EQ(rig.behaviour->currentCoinStreak, 0);
    // Not the bot's turn: nothing counts.
    rig.mode->currentPlayer = nullptr;
    rig.behaviour->OnCoinPocket(CoinType::B);
    EXPECT_EQ(rig.behaviour->currentCoinStreak, 0);
    // botSide is declared after the rig and so destroyed before it; the bot must not keep pointing
    // at it while the rig is torn down.
    rig.bot->team = nullptr;
}

}  // namespace
