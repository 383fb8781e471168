/*
 * Checks how the board lays out its pucks at the start of a game, how it puts them back on a
 * rejoin, and what the shot record says about them afterwards. The tests set the variant, the coin
 * count and the rotation first, then call OnGameStart or SetVeriviGameData, and compare the result
 * with the shipped layouts. Three views of the pucks matter throughout: allCoins is indexed by
 * physical puck, coinInUseList by place in the rack, and coins holds those still in play. In
 * cricket a puck's id is the index of its kind, so the id, the place and the physical puck can all
 * differ.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "board/views/CoinPocketFeedbackView.h"
#include "board/views/GameplayUIManager.h"
#include "core/assets/AssetManager.h"
#include "engine/json/JsonUtility.h"
#include "tests/board/table/BoardFixture.h"

namespace {

using namespace BoardTesting;

// Number faces to tell the kinds apart, and the golden puck.
void GiveFaces(AssetManager& assets) {
    // Both lists are emptied first so that index 0 is the first sprite made here, even if the
    // shared asset manager already held some. Each entry is a separate object, so comparing sprite
    // pointers later shows which face a puck was given.
    assets.whiteCoinNumbers.clear();
    assets.numberedPuckSprites.clear();
    for (int i = 0; i < 9; ++i) assets.whiteCoinNumbers.push_back(std::make_shared<Engine::Sprite>());
    for (int i = 0; i < 5; ++i) assets.numberedPuckSprites.push_back(std::make_shared<Engine::Sprite>());
    assets.goldenPuck = std::make_shared<Engine::Sprite>();
}

// One rotation to try, with the angle the pucks must really end up at. The two are kept apart
// because pending tutorials suppress the turn: a coinRotation of 90 then expects 0.
struct CricketRackCase {
    const char* name;
    bool tutorialsPending;
    int coinRotation;
    float expectedAngle;  // degrees the rack is turned by
};

// BoardFixture supplies the board, the manager and the game, and WithParamInterface only adds
// GetParam, so one fixture base serves both the plain and the parameterised tests.
class CricketRack : public BoardFixture, public ::testing::WithParamInterface<CricketRackCase> {};

TEST_P(CricketRack, KindsTakeTheirPucksAtTheTurnedSlotsOfTheirIndex) {
    const CricketRackCase& c = GetParam();
    game.veriviGame = VeriviGame::CRICKET;
    // The variant, the tutorial state, the faces and the kinds are all in place before
    // OnGameStart, which builds the rack from them.
    PendCricketTutorials(c.tutorialsPending);
    GiveFaces(*AssetManager::Instance);
    using K = CricketCoinType;
    // Six kinds for five pucks. Three, at index 2, is the kind that gets none, which is why 2 is
    // absent from the ids below and GetCoinById(2) must find nothing.
    manager->cricketCoinTypes = {K::One, K::Two, K::Three, K::Four, K::Six, K::Wicket};
    board->SetCoinRotation(c.coinRotation);
    board->OnGameStart();

    // Slots alternate white (odd) and black (even) after the king at slot 0.
    const std::vector<Coin*> expected = {board->allCoins[1].get(), board->allCoins[3].get(), board->allCoins[5].get(),
                                         board->allCoins[0].get(), board->allCoins[2].get()};
    // Read this in parallel with expected: place 2 in the rack holds physical puck 5 with id 3,
    // the kind Four, and place 3 holds physical puck 0, the king, with id 4, the kind Six.
    const std::vector<int> ids = {0, 1, 3, 4, 5};
    ASSERT_EQ(board->coinInUseList.size(), expected.size());
    // Cricket starts from the first cluster layout whatever the rotation is, because its rotation
    // is an angle in degrees. The other variants use the same number to pick a layout.
    const auto& slots = ShippedCoinPositions::ForCoinCount(9)->clusterRotationPositions[0].coinPositions;
    // The factor is pi / 180, so 90 degrees becomes about 1.5708 radians.
    const float rad = c.expectedAngle * 0.017453292f;
    for (std::size_t i = 0; i < expected.size(); ++i) {
        Coin* coin = board->coinInUseList[i].get();
        EXPECT_EQ(coin, expected[i]) << i;
        EXPECT_EQ(coin->id, ids[i]);
        EXPECT_EQ(coin->cricketType, manager->cricketCoinTypes[static_cast<std::size_t>(ids[i])]);
        EXPECT_EQ(coin->number->sprite(), AssetManager::Instance->GetNumberSprite(coin->cricketType));
        EXPECT_TRUE(coin->isActive);
        // The spot of the kind's index in the list, turned about the board's centre.
        const Engine::Vector3 s = slots[static_cast<std::size_t>(ids[i])];
        const Engine::Vector3 at = coin->transform()->position();
        // The usual plane rotation about the origin. At 90 degrees a slot (x, y) must land on (-y,
        // x); at 215 degrees the cosine is about -0.819 and the sine about -0.574, so a slot (1,
        // 0) would land on (-0.819, -0.574). The tolerance leaves room for small rounding
        // differences.
        EXPECT_NEAR(at.x, s.x * std::cos(rad) - s.y * std::sin(rad), 1.5e-3f) << i;
        EXPECT_NEAR(at.y, s.x * std::sin(rad) + s.y * std::cos(rad), 1.5e-3f) << i;
    }
    EXPECT_EQ(board->GetCoinById(2), nullptr);
    EXPECT_EQ(board->coinKing->mySpriteRenderer->sprite(), AssetManager::Instance->goldenPuck);
    // The pivot is turned back after reading the spots.
    EXPECT_NEAR(std::abs(board->coinParent->rotation().w), 1.0f, 1e-5f);
    // No turn means z is 0 and w is 1 or -1, as a quaternion and its negative stand for the same
    // rotation. That is why only w is compared by its absolute value. A pivot left turned would
    // carry its angle into whatever is placed under it next.
    EXPECT_NEAR(board->coinParent->rotation().z, 0.0f, 1e-5f);

    // The shot record names pucks by their place in the rack, not by their ids.
    const ShotPositionData shot = board->GetShotPositionData();
    ASSERT_EQ(shot.puckPositionDatas.size(), 5u);
    EXPECT_EQ(shot.puckPositionDatas[2].puckIndex, 2);
    // Place 2 is the first one where place and id part, since the kind at index 2 was skipped.
    // Checking an earlier place would not tell the two numberings apart.
    EXPECT_EQ(board->coinInUseList[2]->id, 3);
}

// 215 is there as an angle that is no multiple of 90, where a swapped axis or a wrong sign cannot
// hide behind a 0 or 1. The last case asks for 90 but expects the unturned spots. The lambda makes
// the case name part of the test name, so names must be unique and hold only letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(Rotations, CricketRack,
                         ::testing::Values(CricketRackCase{"Unturned", false, 0, 0.0f},
                                           CricketRackCase{"TurnedBy90", false, 90, 90.0f},
                                           CricketRackCase{"TurnedBy215", false, 215, 215.0f},
                                           CricketRackCase{"TutorialsPendingStayUnturned", true, 90, 0.0f}),
                         [](const ::testing::TestParamInfo<CricketRackCase>& c) { return c.param.name; });

// The variant's own layouts, as the rules hand them to the rack.
class LayoutGame : public BaseVeriviGame {
public:
    // Each test overwrites this together with veriviGame before the board asks for a layout;
    // GetCoinPosition reads both at the time of the call.
    int coinCount = 9;
    const CoinPosition* GetCoinPosition() override { return ShippedCoinPositions::ForVariant(veriviGame, coinCount); }
};

// A variant with its coins per colour and whether it racks the king. The total follows from these:
// nine per colour with the king is 19 pucks, five per colour without it is 10.
struct VariantRackCase {
    const char* name;
    VeriviGame variant;
    int coinCount;
    bool king;
};

class VariantRack : public BoardFixture, public ::testing::WithParamInterface<VariantRackCase> {
protected:
    // The manager is given the address of this object, not a copy, so it lives in the fixture and
    // outlasts the whole test body.
    LayoutGame layoutGame;
};

TEST_P(VariantRack, RacksEverySlotOfItsLayoutAndTheKingOnlyWhereTheVariantPlaysIt) {
    const VariantRackCase& c = GetParam();
    layoutGame.veriviGame = c.variant;
    layoutGame.coinCount = c.coinCount;
    manager->currentVeriviGame = &layoutGame;
    manager->coinCount = c.coinCount;
    // Here the rotation is an index into clusterRotationPositions, not an angle, so the pucks must
    // sit exactly on layout 2 without any turning.
    board->SetCoinRotation(2);
    board->OnGameStart();

    // The expected slots are looked up by coin count, while the board gets its layout through
    // ForVariant. Matching positions therefore also show that the variant's layout agrees with the
    // plain one for that count.
    const auto& slots = ShippedCoinPositions::ForCoinCount(c.coinCount)->clusterRotationPositions[2].coinPositions;
    // Two colours of coinCount each, plus the king where it is played: 2 * 7 + 1 = 15 for
    // FreeStyleSeven, 2 * 9 = 18 for DiscPoolNine.
    const std::size_t pucks = static_cast<std::size_t>(2 * c.coinCount) + (c.king ? 1 : 0);
    ASSERT_EQ(board->coinInUseList.size(), pucks);
    EXPECT_EQ(board->coins.size(), pucks);
    Coin* king = board->coinKing.get();
    EXPECT_EQ(king->isActive, c.king);
    EXPECT_EQ(king->gameObject()->activeSelf(), c.king);
    // Counting instead of searching also catches a king that was added twice.
    EXPECT_EQ(std::count(board->coins.begin(), board->coins.end(), king), c.king ? 1 : 0);
    // Without the king nothing answers to its slot's id.
    EXPECT_EQ(board->GetCoinById(0), c.king ? king : nullptr);
    // Starts at 1 because slot 0 is the king's and was checked above. In these variants the id,
    // the slot and the index in allCoins are the same number, unlike in cricket.
    for (int i = 1; i <= 2 * c.coinCount; ++i) {
        Coin* coin = board->allCoins[static_cast<std::size_t>(i)].get();
        EXPECT_EQ(coin->id, i);
        EXPECT_TRUE(coin->isActive) << i;
        EXPECT_EQ(coin->transform()->position(), slots[static_cast<std::size_t>(i)]) << i;
    }

    // A returned puck takes the first free slot in slot order, so without the king it takes the
    // king's empty slot, the centre, before its own.
    Coin* returned = board->allCoins[3].get();
    // Taken out of coins and deactivated first, so that slot 3 counts as free and the puck is not
    // listed twice. AddCoin then has to bring the size back to the full count.
    std::erase(board->coins, returned);
    returned->Deactivate();
    board->AddCoin(returned, nullptr);
    EXPECT_EQ(returned->transform()->position(), c.king ? slots[3] : slots[0]);
    EXPECT_EQ(board->coins.size(), pucks);
}

INSTANTIATE_TEST_SUITE_P(Variants, VariantRack,
                         ::testing::Values(VariantRackCase{"BlackAndWhite", VeriviGame::BLACK_AND_WHITE, 9, true},
                                           VariantRackCase{"DiscPoolNine", VeriviGame::DISC_POOL, 9, false},
                                           VariantRackCase{"DiscPoolFive", VeriviGame::DISC_POOL, 5, false},
                                           VariantRackCase{"FreeStyleSeven", VeriviGame::FREE_STYLE, 7, true},
                                           VariantRackCase{"CricketStyle", VeriviGame::CRICKET_STYLE, 9, true}),
                         [](const ::testing::TestParamInfo<VariantRackCase>& c) { return c.param.name; });

TEST_F(BoardFixture, ARejoinRestoresPositionsMultipliersAndPocketedPucksOfItsRotation) {
    manager->coinCount = 5;
    VeriviGameData data;
    data.coinCount = 5;
    data.coinRotation = 2;
    for (int i = 0; i < 11; ++i) {
        CoinData coin;
        coin.id = i;
        // Pucks 4 and 7 are stored as pocketed, so eleven are restored to the rack but only nine
        // stay in play.
        coin.isPocketed = i == 4 || i == 7;
        coin.multiplier = i % 3;
        // The coordinates carry more than three decimals on purpose. For puck 0, x is -2.23456 and
        // must come back as -2.235, and y is 1.00049 and must come back as 1.0, which shows that
        // restored positions are rounded to thousandths.
        coin.position = {0.5f * static_cast<float>(i) - 2.23456f, 1.00049f};
        data.coinDatas.push_back(coin);
    }
    board->SetVeriviGameData(data);
    EXPECT_EQ(manager->coinCount, 5);
    EXPECT_EQ(board->coinRotation, 2);
    EXPECT_EQ(board->activatedClusterRotation.coinPositions,
              ShippedCoinPositions::ForCoinCount(5)->clusterRotationPositions[2].coinPositions);
    ASSERT_EQ(board->coinInUseList.size(), 11u);
    EXPECT_EQ(board->coins.size(), 9u);
    for (int i = 0; i < 11; ++i) {
        Coin* coin = board->coinInUseList[static_cast<std::size_t>(i)].get();
        EXPECT_EQ(coin, board->allCoins[static_cast<std::size_t>(i)].get());
        EXPECT_EQ(coin->id, i);
        EXPECT_EQ(coin->multiplier, i % 3);
        const bool pocketed = i == 4 || i == 7;
        EXPECT_EQ(coin->isActive, !pocketed) << i;
        // A pocketed puck keeps its place in coinInUseList but must be missing from coins, and
        // each other puck must be there exactly once.
        EXPECT_EQ(std::count(board->coins.begin(), board->coins.end(), coin), pocketed ? 0 : 1);
        if (!pocketed) {
            const Engine::Vector3 at = coin->transform()->position();
            EXPECT_NEAR(at.x, std::round((0.5f * static_cast<float>(i) - 2.23456f) * 1000.0f) / 1000.0f, 1e-6f);
            EXPECT_FLOAT_EQ(at.y, 1.0f);
        }
    }
    // A later pocket record is written against the restored rack order.
    const ShotPositionData shot = board->GetShotPositionData();
    ASSERT_EQ(shot.puckPositionDatas.size(), 11u);
    // Record 4 must be a pocketed puck and record 5 an active one. Had the pocketed pucks been
    // dropped from the rack order, later records would shift and name the wrong pucks.
    EXPECT_FALSE(shot.puckPositionDatas[4].isActive);
    EXPECT_TRUE(shot.puckPositionDatas[5].isActive);
}

// A match screen whose fly-ins never land, so a puck placed through one stays hidden.
class HeldFlyIns : public CoinPocketFeedbackView {
public:
    int flyIns = 0;
    // The callback is dropped without being called, so a puck waiting for it would stay hidden.
    // The count shows whether either overload was used.
    void Show(CoinType, PlayerTeamView*, Engine::Vector3, std::function<void(bool)>) override { ++flyIns; }
    void Show(CoinType, Engine::Vector3, Engine::Vector3, std::function<void(bool)>) override { ++flyIns; }
    void SetCoinSprite(CoinType, int) override {}
};

TEST_F(BoardFixture, ACricketRejoinGivesEachKindItsPuckAtTheStoredSpotWithoutAFlyIn) {
    auto* ui = Engine::GameObject::Create("GameplayUIManager")->AddComponent<GameplayUIManager>();
    GameplayUIManager::Instance = ui;
    ui->gameplayView = Engine::GameObject::Create("GameplayView")->AddComponent<GameplayView>();
    auto* flyIns = Engine::GameObject::Create("CoinPocketFeedbackView")->AddComponent<HeldFlyIns>();
    // Hooked up before the restore, so a fly-in started by it would reach this view and be
    // counted.
    ui->gameplayView->coinPocketFeedbackView = flyIns;
    game.veriviGame = VeriviGame::CRICKET;
    GiveFaces(*AssetManager::Instance);
    using K = CricketCoinType;
    manager->cricketCoinTypes = {K::One, K::Two, K::Three, K::Four, K::Six, K::Wicket};
    VeriviGameData data;
    data.coinCount = 9;
    data.coinRotation = 135;
    for (int id : {0, 1, 3, 4, 5}) {
        CoinData coin;
        coin.id = id;
        // Only id 3 is pocketed. It belongs to place 2 in the rack, so four of the five pucks
        // remain in play.
        coin.isPocketed = id == 3;
        coin.multiplier = id + 1;
        // Id 0 is stored at x = -1.23456 and expected at -1.235; y is -2.00049 and expected at
        // -2.0.
        coin.position = {0.7f * static_cast<float>(id) - 1.23456f, -2.00049f};
        data.coinDatas.push_back(coin);
    }
    board->SetVeriviGameData(data);

    EXPECT_EQ(board->coinRotation, 135);
    // The same pucks for the same kinds as the rack picks; the kind no puck takes stays out.
    const std::vector<Coin*> expected = {board->allCoins[1].get(), board->allCoins[3].get(), board->allCoins[5].get(),
                                         board->allCoins[0].get(), board->allCoins[2].get()};
    const std::vector<int> ids = {0, 1, 3, 4, 5};
    ASSERT_EQ(board->coinInUseList.size(), expected.size());
    EXPECT_EQ(board->coins.size(), expected.size() - 1);
    for (std::size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE(i);
        Coin* coin = board->coinInUseList[i].get();
        EXPECT_EQ(coin, expected[i]);
        EXPECT_EQ(coin->id, ids[i]);
        EXPECT_EQ(coin->cricketType, manager->cricketCoinTypes[static_cast<std::size_t>(ids[i])]);
        EXPECT_EQ(coin->multiplier, ids[i] + 1);
        EXPECT_EQ(coin->number->sprite(), AssetManager::Instance->GetNumberSprite(coin->cricketType));
        const bool pocketed = ids[i] == 3;
        EXPECT_EQ(coin->isActive, !pocketed);
        EXPECT_EQ(std::count(board->coins.begin(), board->coins.end(), coin), pocketed ? 0 : 1);
        if (pocketed) continue;
        // At the stored spot, rounded, and visible at once.
        const Engine::Vector3 at = coin->transform()->position();
        EXPECT_NEAR(at.x, std::round((0.7f * static_cast<float>(ids[i]) - 1.23456f) * 1000.0f) / 1000.0f, 1e-6f);
        EXPECT_FLOAT_EQ(at.y, -2.0f);
        // Being active is not enough: a puck placed through a fly-in could be active with its
        // visual still off, so the visual is checked by itself.
        EXPECT_TRUE(coin->goVisual2D->activeSelf());
    }
    EXPECT_EQ(flyIns->flyIns, 0);
    EXPECT_EQ(board->GetCoinById(2), nullptr);
    EXPECT_EQ(board->coinKing->mySpriteRenderer->sprite(), AssetManager::Instance->goldenPuck);
    // Instance is static and would otherwise go on naming this test's object when the next test
    // runs.
    GameplayUIManager::Instance.reset();
}

TEST_F(BoardFixture, AShotRecordReportsAPocketedPuckAtItsPocketAndReadsBackAsItWasWritten) {
    InMatch();
    manager->coinCount = 5;
    board->OnGameStart();
    ASSERT_EQ(board->coinInUseList.size(), 11u);
    VeriviHole& hole = *board->holes[1];
    Coin* coin = board->coinInUseList[3].get();
    // The puck is set down on the pocket's own collider position, and stepping the app lets the
    // game's normal pocketing take it out. The record is thus tested after a real drop and not
    // after a flag set by hand.
    coin->transform()->setPosition(hole.colliderPositionOfVeriviHole);
    app->Step(1, 0.02);
    ASSERT_TRUE(app->StepUntil([&] { return !coin->isActive; }, 500, 0.02));

    const ShotPositionData shot = board->GetShotPositionData();
    const PuckPositionData& dropped = shot.puckPositionDatas[3];
    EXPECT_FALSE(dropped.isActive);
    // The record must give the pocket's centre, not the place where the puck happened to be when
    // it was switched off.
    EXPECT_FLOAT_EQ(dropped.puckPosition.x, Prefabs::kPocketCentre);
    EXPECT_FLOAT_EQ(dropped.puckPosition.y, Prefabs::kPocketCentre);

    const std::string json = Engine::JsonUtility::ToJson(shot);
    // Searching backwards from position 0 can match only at the very start, so this is a prefix
    // test. It fixes the field names and their order in the written text.
    EXPECT_EQ(json.rfind("{\"isStrikerPocketed\":false,\"puckPositionDatas\":[{\"puckIndex\":0,\"puckPosition\":{\"x\":", 0), 0u)
        << json;
    const auto back = Engine::JsonUtility::FromJson<ShotPositionData>(json);
    ASSERT_TRUE(back.has_value());
    ASSERT_EQ(back->puckPositionDatas.size(), shot.puckPositionDatas.size());
    for (std::size_t i = 0; i < shot.puckPositionDatas.size(); ++i) {
        EXPECT_EQ(back->puckPositionDatas[i].puckIndex, static_cast<int>(i));
        // Compared exactly, without a tolerance: the text must hold enough digits for each
        // coordinate to read back as the same value.
        EXPECT_EQ(back->puckPositionDatas[i].puckPosition.x, shot.puckPositionDatas[i].puckPosition.x);
        EXPECT_EQ(back->puckPositionDatas[i].puckPosition.y, shot.puckPositionDatas[i].puckPosition.y);
        EXPECT_EQ(back->puckPositionDatas[i].isActive, shot.puckPositionDatas[i].isActive);
    }
}

}  // namespace
