/*
 * Runs each special behaviour on a prepared seat and checks which shot it leaves to be played,
 * with what angle and power, and that aiming happens once. A test puts a searched shot and a
 * candidate list in place with Searched, calls Run, then reads the result through Played.
 * Candidates share their coin and pocket, so the striker's x serves as their label. Aiming
 * completes inside the call, so everything has finished when Run returns and no frames are
 * stepped. The careless behaviour also needs coins on a board, which a derived rig adds.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <vector>

#include "ai/aim/TakeAimProfile.h"
#include "ai/behaviour/BaseBehaviourProfile.h"
#include "ai/behaviour/CarelessBehaviour.h"
#include "ai/behaviour/ConfusedBehaviour.h"
#include "ai/behaviour/DefaultJustHitBehaviour.h"
#include "ai/behaviour/LazyBehaviour.h"
#include "ai/behaviour/LeaveMatchBehaviour.h"
#include "ai/behaviour/NoHomeShotsBehaviour.h"
#include "ai/behaviour/ShowOffBehaviour.h"
#include "board/match/PlayerTeam.h"
#include "board/player/Trajectory.h"
#include "board/table/Verivi.h"
#include "engine/math/Mathf.h"
#include "engine/object/GameObject.h"
#include "tests/ai/support/BotRig.h"

namespace {

using namespace Kovra::Verivi;
using AiTesting::BotRig;
using Engine::Vector3;

// An aiming animation that counts its runs and ends at once, releasing the shot it was given.
struct InstantAim : TakeAimProfile {
    int runs = 0;
    std::vector<AIShot> aimed;
    // Calling `done` inside TakeAim lets a chain of aims and the final release finish within one
    // call. The shot is copied first, because `done` may start the next aim and change what `s`
    // refers to.
    void TakeAim(BasePlayer*, const AIShot& s, std::function<void()> done) override {
        ++runs;
        aimed.push_back(s);
        if (done) done();
    }
    void Read(AIAssetReader&) override {}
    Engine::Routine Sequence() override { co_return; }
};

// The computer's seat with a searched shot in its aim and candidates in its search; every shot is
// aimed by `aim` (the selector's default), abandoned ones by `confused`.
struct BehaviourRig {
    BotRig rig;
    std::shared_ptr<InstantAim> aim = std::make_shared<InstantAim>();
    std::shared_ptr<InstantAim> confused = std::make_shared<InstantAim>();
    std::shared_ptr<BaseBehaviourProfile> profile = std::make_shared<BaseBehaviourProfile>();
    Engine::RandomSource random{5};
    Coin* coin = nullptr;
    VeriviHole* hole = nullptr;
    // Counts how often the behaviour's completion callback fires; a played shot must release
    // exactly once.
    int releases = 0;

    BehaviourRig() {
        rig.selector->difficultyProfiles.clear();
        rig.selector->defaultProfile = aim;
        // Kept apart from the default animation so that abandoned aims and the real one are
        // counted separately.
        rig.selector->confusedProfile = confused;
        profile->SetRandomSource(random);
        rig.behaviour->SetAIBehaviour(profile);
        coin = rig.AddCoin({0, 2, 0});
        hole = rig.AddHole({0, 4, 0});
    }
    // Type, striker x and direction are all that vary. The default direction points straight up,
    // which is an angle of 0 on the aim line.
    AIShot Candidate(AIShotType type, float x, Vector3 dir = {0, 1, 0}) {
        AIShot s = BotRig::Shot(type, coin, hole, {x, -3.4f, 0}, {{0, 1.37f, 0}}, {0, -1, 0});
        s.strikerDir = dir;
        return s;
    }
    // The angle is derived from the shot's direction so that a later error can be measured against
    // it. The power of 0.42 is a marker: finding it unchanged means the behaviour did not price
    // the shot again. Both are written after the copy, which would otherwise replace them.
    void Searched(const AIShot& s, std::vector<AIShot> candidates) {
        rig.aim->aiShot = s;
        rig.aim->aiShot.angle = rig.striker->trajectory->GetAngle(s.strikerDir);
        rig.aim->aiShot.power = 0.42f;
        rig.search->aiShots = std::move(candidates);
    }
    void Run(BaseBehaviour& behaviour) {
        behaviour.ExecuteBehaviour(*rig.bot, *rig.selector, *rig.aim, [this] { ++releases; });
    }
    const AIShot& Played() const { return rig.aim->aiShot; }
};

TEST(Behaviours, LazyStaysNearTheMiddleButNeverPlaysAPlainTouch) {
    struct Case {
        const char* what;
        std::vector<std::pair<AIShotType, float>> candidates;
        float expected;
    };
    // Nearness is the striker's distance from x = 0, on either side. 1 and −1 tie, and the earlier
    // one stays because a later one has to be strictly nearer. In the second case the touch at 0
    // would win on distance, so only its type rules it out.
    const Case cases[] = {
        {"a tie goes to the earlier", {{AIShotType::DIRECT_POCKET, 1.0f}, {AIShotType::THIRD_POCKET, -1.0f}}, 1.0f},
        {"a plain touch is never taken",
         {{AIShotType::JUST_HIT_MY_COIN, 0.0f}, {AIShotType::DIRECT_POCKET, 1.5f}}, 1.5f},
        {"a touch with a bank may be",
         {{AIShotType::DIRECT_POCKET, 1.5f}, {AIShotType::JUST_HIT_MY_COIN_WITH_REBOUNCE, 0.5f}}, 0.5f},
        {"nothing nearer than 100: the searched shot", {}, 2.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        BehaviourRig r;
        std::vector<AIShot> list;
        for (auto [type, x] : c.candidates) list.push_back(r.Candidate(type, x));
        r.Searched(r.Candidate(AIShotType::DIRECT_POCKET, 2.0f), list);
        LazyBehaviour lazy;
        r.Run(lazy);
        EXPECT_FLOAT_EQ(r.Played().strikerPos.x, c.expected);
        // This holds for the empty list too: the searched shot is kept at x = 2, yet its power is
        // still worked out anew.
        EXPECT_NE(r.Played().power, 0.42f) << "priced again";
        EXPECT_EQ(r.aim->runs, 1);
        EXPECT_EQ(r.releases, 1);
    }
}

TEST(Behaviours, NoHomePlaysTheLastCandidateInsideTheAllowedAngles) {
    const Vector3 right45 = Vector3{1, 1, 0}.normalized();  // 45 on the aim line
    const Vector3 straight{0, 1, 0};                          // 0
    const Vector3 left{-1, 0, 0};                             // 270
    struct Case {
        const char* what;
        Vector3 searched;
        float expectedX;
    };
    // Of the four candidates, 0.1 and 0.3 lie inside 0 to 90, the latter exactly on the lower end,
    // which counts as inside. Taking the first match would give 0.1, and taking the last entry
    // without looking at its angle would give 0.4. A searched shot already inside is kept whatever
    // the list holds.
    for (const Case c : {Case{"inside: kept", right45, 9.0f}, Case{"outside: the last inside", left, 0.3f}}) {
        SCOPED_TRACE(c.what);
        BehaviourRig r;
        r.Searched(r.Candidate(AIShotType::DIRECT_POCKET, 9.0f, c.searched),
                   {r.Candidate(AIShotType::DIRECT_POCKET, 0.1f, right45), r.Candidate(AIShotType::DIRECT_POCKET, 0.2f, left),
                    r.Candidate(AIShotType::REBOUNCE_POCKET, 0.3f, straight), r.Candidate(AIShotType::DIRECT_POCKET, 0.4f, left)});
        NoHomeShotsBehaviour noHome;
        noHome.allowedAngleRange = {0.0f, 90.0f};
        r.Run(noHome);
        EXPECT_FLOAT_EQ(r.Played().strikerPos.x, c.expectedX);
        EXPECT_EQ(r.aim->runs, 1);
    }
}

TEST(Behaviours, DefaultJustHitTakesTheLastPlainTouchAtFullPowerWithAnAngleError) {
    // Without a plain touch the searched shot stays and keeps its marker power, but the angle
    // error is applied all the same.
    for (bool anyTouch : {true, false}) {
        SCOPED_TRACE(anyTouch);
        BehaviourRig r;
        std::vector<AIShot> list = {r.Candidate(AIShotType::DIRECT_POCKET, 0.1f)};
        if (anyTouch) {
            list.push_back(r.Candidate(AIShotType::JUST_HIT_MY_COIN, 0.2f));
            // Points at 45 while the earlier touch points at 0, so the angle check also shows that
            // the aim follows the chosen touch and not the searched shot.
            list.push_back(r.Candidate(AIShotType::JUST_HIT_MY_COIN, 0.3f, Vector3{1, 1, 0}.normalized()));
        }
        r.Searched(r.Candidate(AIShotType::DIRECT_POCKET, 0.9f), list);
        DefaultJustHitBehaviour justHit;
        justHit.angleErrorRange = {3.0f, 3.0f};
        r.Run(justHit);
        EXPECT_FLOAT_EQ(r.Played().strikerPos.x, anyTouch ? 0.3f : 0.9f);
        EXPECT_FLOAT_EQ(r.Played().power, anyTouch ? 1.0f : 0.42f);
        // Expects 42 or 48 with a touch, and 3 or −3 without one. An error below 0 must stay
        // negative here, as 357 would fail the check.
        EXPECT_NEAR(std::fabs(r.Played().angle - (anyTouch ? 45.0f : 0.0f)), 3.0f, 1e-3f);
        EXPECT_EQ(r.aim->runs, 1);
    }
}

TEST(Behaviours, ShowOffPrefersItsKindOfShotWithItsOwnErrors) {
    struct Case {
        const char* what;
        std::vector<AIShotType> kinds;
        float expectedX;
    };
    // Two candidates have the wanted kind and the earlier one, 0.2, must win. Without a match the
    // power stays at 0.42, which shows that the behaviour's own errors apply only to a shot it has
    // chosen itself.
    for (const Case& c : {Case{"a matching kind", {AIShotType::REBOUNCE_POCKET}, 0.2f}, Case{"none listed: unchanged", {}, 0.9f},
                          Case{"none matching: unchanged", {AIShotType::THIRD_POCKET}, 0.9f}}) {
        SCOPED_TRACE(c.what);
        BehaviourRig r;
        r.Searched(r.Candidate(AIShotType::DIRECT_POCKET, 0.9f),
                   {r.Candidate(AIShotType::DIRECT_POCKET, 0.1f), r.Candidate(AIShotType::REBOUNCE_POCKET, 0.2f),
                    r.Candidate(AIShotType::REBOUNCE_POCKET, 0.3f)});
        ShowOffBehaviour showOff;
        showOff.shotTypesForShowOff = c.kinds;
        showOff.isPowerError = true;
        showOff.powerErrorRange = {0.1f, 0.1f};
        // With a chance of 100 the band is always used, and its equal ends make the power exactly
        // 0.01, so the 0.1 in powerErrorRange plays no part.
        showOff.fullPowerShotPossibility = 100.0f;  // a full-power band, taken as drawn
        showOff.fullPowerRange = {{0.01f, 0.01f}};
        r.Run(showOff);
        EXPECT_FLOAT_EQ(r.Played().strikerPos.x, c.expectedX);
        EXPECT_FLOAT_EQ(r.Played().power, c.expectedX == 0.2f ? 0.01f : 0.42f) << "below the minimum, as drawn";
        EXPECT_EQ(r.aim->runs, 1);
    }
}

TEST(Behaviours, ConfusedAimsAtOtherShotsFirstAndTheRealOneLast) {
    struct Case {
        float confusions;
        int maxAbandoned;
    };
    // The drawn number includes the real shot and loses its fraction: 1 leaves no abandoned aims,
    // and 3 and 3.9 both leave at most 2.
    for (const Case c : {Case{1.0f, 0}, Case{3.0f, 2}, Case{3.9f, 2}}) {
        SCOPED_TRACE(c.confusions);
        BehaviourRig r;
        const AIShot real = r.Candidate(AIShotType::DIRECT_POCKET, 0.9f);
        // The real shot is among the candidates as well, so the check below can prove that it is
        // never used as a hesitation.
        r.Searched(real, {r.Candidate(AIShotType::DIRECT_POCKET, 0.1f), r.Candidate(AIShotType::DIRECT_POCKET, 0.2f),
                          r.Candidate(AIShotType::DIRECT_POCKET, 0.3f), r.Candidate(AIShotType::DIRECT_POCKET, 0.4f), real});
        ConfusedBehaviour confused;
        confused.numberOfConfusions = {c.confusions, c.confusions};
        r.Run(confused);
        EXPECT_EQ(r.aim->runs, 1) << "the real shot, with the default animation";
        ASSERT_EQ(r.aim->aimed.size(), 1u);
        EXPECT_FLOAT_EQ(r.aim->aimed[0].strikerPos.x, 0.9f);
        // `r.confused` is the animation for abandoned aims, while `confused` is the behaviour.
        // Only an upper bound is sure, because fewer hesitations than the maximum may come out;
        // the behaviour's own list must still hold each abandoned shot plus the real one.
        EXPECT_LE(r.confused->runs, c.maxAbandoned);
        EXPECT_EQ(static_cast<std::size_t>(r.confused->runs) + 1, confused.shots.size());
        for (const AIShot& s : r.confused->aimed) EXPECT_NE(s.strikerPos.x, 0.9f) << "never the real shot";
        EXPECT_EQ(r.releases, 1);
    }
    // With draws 3: two hesitations in most runs.
    int withTwo = 0;
    // One seed could fall on a run with fewer hesitations, so twenty are tried and more than half
    // must reach both. Without this, a behaviour that never hesitated would pass the upper bound
    // above.
    for (std::uint64_t seed = 1; seed <= 20; ++seed) {
        BehaviourRig r;
        r.random.Seed(seed);
        const AIShot real = r.Candidate(AIShotType::DIRECT_POCKET, 0.9f);
        r.Searched(real, {r.Candidate(AIShotType::DIRECT_POCKET, 0.1f), r.Candidate(AIShotType::DIRECT_POCKET, 0.2f),
                          r.Candidate(AIShotType::DIRECT_POCKET, 0.3f), r.Candidate(AIShotType::DIRECT_POCKET, 0.4f)});
        ConfusedBehaviour confused;
        confused.numberOfConfusions = {3, 3};
        r.Run(confused);
        withTwo += r.confused->runs == 2;
    }
    EXPECT_GT(withTwo, 10);
}

TEST(Behaviours, LeaveMatchInstallsItsQuitTestForGoodAndPlaysTheSearchedShotAsItIs) {
    BehaviourRig r;
    r.Searched(r.Candidate(AIShotType::REBOUNCE_POCKET, 0.9f), {r.Candidate(AIShotType::DIRECT_POCKET, 0.1f)});
    // Copied before the run, because Played returns a reference to the very shot the behaviour
    // could change.
    const AIShot searched = r.Played();
    // Nothing is installed beforehand, so the action found after the run must come from the
    // behaviour.
    ASSERT_FALSE(r.rig.behaviour->actionForBehaviour);
    {
        LeaveMatchBehaviour leave;
        leave.maxNumberOfLeftCoinsOfOpponent = 3;
        leave.minNumberOfLeftCoinsOfAI = 5;
        r.Run(leave);
    }
    EXPECT_EQ(r.aim->runs, 1);
    EXPECT_EQ(r.releases, 1);
    EXPECT_FLOAT_EQ(r.Played().strikerPos.x, searched.strikerPos.x);
    EXPECT_EQ(r.Played().type, searched.type);
    EXPECT_FLOAT_EQ(r.Played().angle, searched.angle);
    EXPECT_FLOAT_EQ(r.Played().power, searched.power) << "not priced again";
    // Installed for the bot's life, which the behaviour asset need not share: it still runs once
    // the asset is gone (this rig's mode has no sides, so it ends nothing).
    ASSERT_TRUE(r.rig.behaviour->actionForBehaviour);
    r.rig.behaviour->CallAciton(CoinType::A);
    // Calling the action does not use it up; it stays in place for later pockets.
    EXPECT_TRUE(r.rig.behaviour->actionForBehaviour);
}

// The computer's seat turned half a turn, as the back seat of a match is, with a board holding three
// of its coins in a cluster ahead of the striker.
struct CarelessRig : BehaviourRig {
    PlayerTeam team;
    Verivi* board = nullptr;
    CarelessRig() {
        rig.side->transform()->setRotation(Engine::Quaternion::Euler(0, 0, 180));
        team.coinType = CoinType::B;
        rig.bot->team = &team;
        board = Engine::GameObject::Create("Board")->AddComponent<Verivi>();
        board->holes[0] = hole;
        rig.search->maskCoin = Engine::Mathf::LayerBit(8);
        rig.striker->transform()->setPosition({0.0f, -3.4f, 0});
        // The three lie 0.6, 0.58 and 0.58 apart, all within the 0.7 the test allows for a group.
        for (Vector3 at : {Vector3{-0.3f, 0.5f, 0}, Vector3{0.3f, 0.5f, 0}, Vector3{0.0f, 1.0f, 0}})
            board->coins.push_back(rig.AddCoin(at, CoinType::B));
        board->coins.push_back(coin);  // the searched shot's coin, an own coin too, away from the cluster
        // More than 2.8 from each coin of the cluster, so it cannot join the group or shift its
        // middle.
        coin->transform()->setPosition({2.0f, 3.0f, 0});
        profile->aIShotErrors = {{AIShotType::DIRECT_POCKET, {}}};
        // An error of exactly 4 is how the test recognises the fall-back to the error model.
        profile->aIShotErrors[0].errorForShot.isAngleError = true;
        profile->aIShotErrors[0].errorForShot.angleErrorRange = {4.0f, 4.0f};
    }
    // `team` belongs to this class and is destroyed before the base, whose rig still holds the
    // bot, so the bot's pointer is cleared first.
    ~CarelessRig() { rig.bot->team = nullptr; }
};

TEST(Behaviours, CarelessSmashesIntoItsLargestClusterOrFallsBackToTheErrorModel) {
    for (bool blocked : {false, true}) {
        SCOPED_TRACE(blocked);
        CarelessRig r;
        // An opponent's coin on x = 0, right between the striker at y = −3.4 and the cluster's
        // middle at y = 2/3, takes away the clear way.
        if (blocked) r.board->coins.push_back(r.rig.AddCoin({0.0f, -1.5f, 0}, CoinType::A));
        r.Searched(r.Candidate(AIShotType::DIRECT_POCKET, 0.9f), {});
        CarelessBehaviour careless;
        // Equal to the size of the cluster, so losing a single coin from the group would already
        // turn the smash into the fall-back.
        careless.minNumberOfCoinsInGroupToDetect = 3;
        careless.maxDistanceToBeDetectedInGroup = 0.7f;
        r.Run(careless);
        EXPECT_TRUE(careless.groupOfCoins.empty()) << "the working list is emptied";
        EXPECT_EQ(r.aim->runs, 1);
        if (blocked) {
            EXPECT_EQ(r.Played().type, AIShotType::DIRECT_POCKET);
            // The searched shot is still the one played, turned by the error model 4 either way
            // from its own direction.
            EXPECT_NEAR(std::fabs(r.Played().angle - r.rig.striker->trajectory->GetAngle(r.Played().strikerDir)), 4.0f, 1e-3f);
            continue;
        }
        EXPECT_EQ(r.Played().type, AIShotType::JUST_HIT_MY_COIN);
        EXPECT_EQ(r.Played().hole.get(), r.hole);
        EXPECT_GE(r.Played().power, 0.9f);
        EXPECT_LE(r.Played().power, 1.0f);
        // Towards the middle of the three, (0, 2/3), from the striker.
        const Vector3 dir = r.Played().strikerDir.normalized();
        // The middle is the mean of the three centres: x = (−0.3 + 0.3 + 0) / 3 = 0 and y = (0.5 +
        // 0.5 + 1) / 3 = 2/3.
        const Vector3 want = (Vector3{0.0f, 2.0f / 3.0f, 0} - Vector3{0.0f, -3.4f, 0}).normalized();
        EXPECT_NEAR(dir.x, want.x, 1e-4f);
        EXPECT_NEAR(dir.y, want.y, 1e-4f);
        ASSERT_TRUE(r.Played().coin);
        // The check asks only for an own coin, so it does not depend on which coin of the group
        // the shot names.
        EXPECT_EQ(r.Played().coin->type, CoinType::B);
    }
}

}  // namespace
