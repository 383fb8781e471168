/*
 * Checks how a shot becomes an aim profile, stage by stage: its length, its weight, the grade
 * whose range holds that weight, and the profile drawn for that grade. Expected numbers are worked
 * by hand from one coin and one pocket five units apart. Each test builds its own scene, so no
 * ranges, weights or profile lists carry over between tests. The last test swaps hand-set fields
 * for the values of an asset and checks that plain and awkward shots still grade sensibly.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "ai/AIAssetLoader.h"
#include "ai/aim/AIAimProfileSelector.h"
#include "ai/aim/TakeAimHuman1.h"
#include "ai/aim/TakeAimProfile.h"
#include "board/table/Coin.h"
#include "board/table/VeriviHole.h"
#include "engine/object/GameObject.h"
#include "tests/support/TestApp.h"

namespace {

using namespace Kovra::Verivi;
using Engine::Vector3;

// Any concrete profile will do here: the tests compare pointers and never start an aim, so the
// curves and ranges stay unset.
std::shared_ptr<TakeAimProfile> Profile(const std::string& name) {
    auto p = std::make_shared<TakeAimHuman1>();
    p->name = name;
    return p;
}

// A coin at (0, 0) and a pocket at (3, 4), five units away.
struct SelectorScene {
    // Members are built before the constructor body runs, so the app is up before the first object
    // is created. The pointers below do not own what they point to.
    Testing::TestApp app;
    AIAimProfileSelector* selector = nullptr;
    Coin* coin = nullptr;
    VeriviHole* hole = nullptr;

    // Only the pocket is moved. The expected numbers rely on the coin standing at the origin,
    // which makes the distance exactly 5 and the coin-to-pocket direction (0.6, 0.8).
    SelectorScene() {
        selector = Engine::GameObject::Create("Bot")->AddComponent<AIAimProfileSelector>();
        auto* c = Engine::GameObject::Create("Coin");
        coin = c->AddComponent<Coin>();
        auto* h = Engine::GameObject::Create("Hole");
        h->transform()->setPosition({3.0f, 4.0f, 0.0f});
        hole = h->AddComponent<VeriviHole>();
    }

    // The direction is passed on as given, so callers supply unit vectors or zero. Angle and power
    // are not set, as the grading tests do not depend on them.
    AIShot Shot(Vector3 strikerPos, Vector3 strikerDir, std::vector<Vector3> hits = {}) const {
        AIShot shot;
        shot.coin = coin;
        shot.hole = hole;
        shot.strikerPos = strikerPos;
        shot.strikerDir = strikerDir;
        // Order matters: the last contact is the one joined to the striker's spot when the length
        // is summed.
        for (Vector3 p : hits) {
            auto hit = std::make_shared<IntermediateHit>();
            hit->point = p;
            shot.intermediateHits.push_back(hit);
        }
        return shot;
    }
};

TEST(AimSelector, ShotLengthMeasuresEachContactFromTheCoin) {
    SelectorScene s;
    // Without contacts: |hole − coin| + |coin − strikerPos| = 5 + 2.
    EXPECT_FLOAT_EQ(s.selector->GetShotLength(s.Shot({0, -2, 0}, {0, 1, 0})), 7.0f);
    // Two contacts at 1 and 2 units from the coin: 5 + 1 + 2, then the last contact to the spot (|(0,2)−(0,−2)| = 4).
    EXPECT_FLOAT_EQ(s.selector->GetShotLength(s.Shot({0, -2, 0}, {0, 1, 0}, {{1, 0, 0}, {0, 2, 0}})), 12.0f);
}

// The range ends 20.5 and 60 sit between the expected weights, so each term decides a grade.
// Without its cut the second shot would weigh 20 and be EASY; without the 10 for its contact the
// third would weigh 59.07 and be MEDIUM.
TEST(AimSelector, TheWeightAddsCutHitsAndLength) {
    SelectorScene s;
    s.selector->coinToHoleAngleWeight = 1.0f;
    s.selector->intermidiateHitWeight = 10.0f;
    s.selector->shotLengthWeight = 2.0f;
    // Travelling along the coin-to-pocket line (3, 4)/5: no cut; length 5 + 5; weight 20.
    // Travelling along +y: a cut of acos(0.8) = 36.87°; one contact adds 10 and its length.
    s.selector->weightRangeOfProfiles = {{DifficultyOfShot::EASY, {0, 20.5f}}, {DifficultyOfShot::MEDIUM, {20.5f, 60}},
                                         {DifficultyOfShot::HARD, {60, 1000}}};
    EXPECT_EQ(s.selector->DetermineDifficultyOfShot(s.Shot({-3, -4, 0}, {0.6f, 0.8f, 0})), DifficultyOfShot::EASY);
    // 36.87 + 2·(5 + 5) = 56.87.
    EXPECT_EQ(s.selector->DetermineDifficultyOfShot(s.Shot({0, -5, 0}, {0, 1, 0})), DifficultyOfShot::MEDIUM);
    // 36.87 + 10 + 2·(5 + 1 + |(1,0) − (0,−5)|) = 46.87 + 2·(6 + 5.099) = 69.07.
    EXPECT_EQ(s.selector->DetermineDifficultyOfShot(s.Shot({0, -5, 0}, {0, 1, 0}, {{1, 0, 0}})), DifficultyOfShot::HARD);
    // A zero direction counts as no cut.
    EXPECT_EQ(s.selector->DetermineDifficultyOfShot(s.Shot({-3, -4, 0}, {0, 0, 0})), DifficultyOfShot::EASY);
}

// Calls the grading step alone, with weights given directly. List order decides, not the tightest
// fit: in the last case 5 lies in both 0..50 and 0..10, and HARD wins by being listed first. A
// weight outside every range, or an empty list, gives DEFAULT.
TEST(AimSelector, GradesTakeTheFirstRangeHoldingTheWeight) {
    SelectorScene s;
    struct Case {
        std::vector<WeightRangeOfProfile> ranges;
        float weight;
        DifficultyOfShot grade;
    };
    const std::vector<WeightRangeOfProfile> shared = {{DifficultyOfShot::EASY, {0, 10}},
                                                      {DifficultyOfShot::MEDIUM, {10, 20}},
                                                      {DifficultyOfShot::HARD, {20, 30}}};
    const Case cases[] = {
        {shared, 0.0f, DifficultyOfShot::EASY},
        {shared, 10.0f, DifficultyOfShot::EASY},   // on a shared boundary: the earlier range
        {shared, 10.01f, DifficultyOfShot::MEDIUM},
        {shared, 30.0f, DifficultyOfShot::HARD},   // the upper end belongs to the range
        {shared, 30.01f, DifficultyOfShot::DEFAULT},
        {shared, -1.0f, DifficultyOfShot::DEFAULT},
        {{}, 5.0f, DifficultyOfShot::DEFAULT},
        {{{DifficultyOfShot::HARD, {0, 50}}, {DifficultyOfShot::EASY, {0, 10}}}, 5.0f, DifficultyOfShot::HARD},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.weight);
        s.selector->weightRangeOfProfiles = c.ranges;
        EXPECT_EQ(s.selector->GetDifficultyOfShot(c.weight), c.grade);
    }
}

// MEDIUM and DEFAULT have no entry at first, so both fall back to the default profile. EASY is
// listed twice to show that entries of one grade are not merged.
TEST(AimSelector, AGradeDrawsFromItsFirstEntryElseTheDefault) {
    SelectorScene s;
    const auto fallback = Profile("default");
    const auto easyA = Profile("easyA");
    const auto easyB = Profile("easyB");
    const auto easyLater = Profile("easyLater");
    const auto hard = Profile("hard");
    s.selector->defaultProfile = fallback;
    s.selector->difficultyProfiles = {{DifficultyOfShot::EASY, {easyA, easyB}},
                                      {DifficultyOfShot::HARD, {hard}},
                                      {DifficultyOfShot::EASY, {easyLater}}};
    // A fixed seed makes the draws below the same on every run.
    Engine::RandomSource random(7);
    s.selector->SetRandomSource(random);
    EXPECT_EQ(s.selector->GetAimProfileBasedOnDifficulty(DifficultyOfShot::HARD), hard.get());
    EXPECT_EQ(s.selector->GetAimProfileBasedOnDifficulty(DifficultyOfShot::MEDIUM), fallback.get());
    EXPECT_EQ(s.selector->GetAimProfileBasedOnDifficulty(DifficultyOfShot::DEFAULT), fallback.get());
    std::map<const TakeAimProfile*, int> picks;
    for (int i = 0; i < 2000; ++i) ++picks[s.selector->GetAimProfileBasedOnDifficulty(DifficultyOfShot::EASY)];
    EXPECT_EQ(picks.count(easyLater.get()), 0u) << "only the first entry of a grade is used";
    // Checked before the lookups below, because operator[] on the map would insert a missing
    // profile with a count of zero. For 2000 even draws the standard deviation is about 22, so the
    // margin of 100 is wide.
    EXPECT_EQ(picks.size(), 2u);
    EXPECT_NEAR(picks[easyA.get()], 1000, 100);
    EXPECT_NEAR(picks[easyB.get()], 1000, 100);

    // A DEFAULT grade plays a DEFAULT entry when there is one.
    const auto defaultEntry = Profile("defaultEntry");
    s.selector->difficultyProfiles.push_back({DifficultyOfShot::DEFAULT, {defaultEntry}});
    EXPECT_EQ(s.selector->GetAimProfileBasedOnDifficulty(DifficultyOfShot::DEFAULT), defaultEntry.get());
}

// The harder shots accept MEDIUM or HARD, so the authored ranges can be retuned without breaking
// the test, as long as these shots do not become EASY.
TEST(AimSelector, TheAuthoredValuesGradeShortStraightShotsEasyAndCutsBanksAndLongPathsHarder) {
    SelectorScene s;
    auto authored = AIAssetLoader::Shared().Load<AimSelectorAsset>("ai/aimselector.json");
    ASSERT_NE(authored, nullptr) << AIAssetLoader::Shared().lastError();
    s.selector->Apply(authored->values);
    ASSERT_NE(s.selector->defaultProfile, nullptr);
    ASSERT_NE(s.selector->confusedProfile, nullptr);
    // Straight down the coin-to-pocket line from 2 units behind the coin: 5 + 2 long, no cut.
    EXPECT_EQ(s.selector->DetermineDifficultyOfShot(s.Shot({-1.2f, -1.6f, 0}, {0.6f, 0.8f, 0})), DifficultyOfShot::EASY);
    // A 37° cut from 5 units away.
    const DifficultyOfShot cut = s.selector->DetermineDifficultyOfShot(s.Shot({0, -5, 0}, {0, 1, 0}));
    EXPECT_TRUE(cut == DifficultyOfShot::MEDIUM || cut == DifficultyOfShot::HARD);
    // A bank off a wall.
    const DifficultyOfShot bank = s.selector->DetermineDifficultyOfShot(s.Shot({2, -5, 0}, {0.6f, 0.8f, 0}, {{-3, -2, 0}}));
    // The direction matches the coin-to-pocket line, so there is no cut: the contact and a length
    // of 5 + 3.61 + 5.83 = 14.44 must lift the grade by themselves.
    EXPECT_TRUE(bank == DifficultyOfShot::MEDIUM || bank == DifficultyOfShot::HARD);
    // A straight shot from across the board: 5 + 12 long.
    const DifficultyOfShot longShot = s.selector->DetermineDifficultyOfShot(s.Shot({-7.2f, -9.6f, 0}, {0.6f, 0.8f, 0}));
    EXPECT_TRUE(longShot == DifficultyOfShot::MEDIUM || longShot == DifficultyOfShot::HARD);
    for (DifficultyOfShot grade : {DifficultyOfShot::EASY, DifficultyOfShot::MEDIUM, DifficultyOfShot::HARD}) {
        EXPECT_NE(s.selector->GetAimProfileBasedOnDifficulty(grade), nullptr);
    }
}

}  // namespace
