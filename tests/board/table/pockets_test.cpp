/*
 * Follows pucks and strikers through the two ways off the board: into a pocket's mouth, or across
 * the rim into a wall's trigger area. A case puts a body in place, runs the pocket check or steps
 * the app by 0.02 s, and then reads the shot info, coin lists, sounds and vibrations. InMatch must
 * come before the step that should catch a body. A drop takes time: the catch records the shot at
 * once, but the pocket holds the turn until the body has been taken off the board.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "tests/board/table/BoardFixture.h"

namespace {

using namespace BoardTesting;

// A puck racked alone and put down in a pocket's mouth, at rest.
Coin* PuckInMouth(Verivi& board, VeriviHole& hole, int slot) {
    Coin* coin = board.allCoins[static_cast<std::size_t>(slot)].get();
    coin->id = slot;
    coin->Activate(hole.colliderPositionOfVeriviHole);
    // The tests that use this do not rack the board, so the puck is entered in both lists by hand;
    // the catch is then expected to remove it from coins.
    board.coins.push_back(coin);
    board.coinInUseList.push_back(coin);
    return coin;
}

struct StrikerSpeedCase {
    const char* name;
    bool faster;
};

class StrikerSpeed : public BoardFixture, public ::testing::WithParamInterface<StrikerSpeedCase> {};

TEST_P(StrikerSpeed, AStrikerAtTheLimitDropsAndAFasterOnePassesSilently) {
    InMatch();
    VeriviHole& hole = *board->holes[0];
    TestStriker* striker = AddStriker(hole.colliderPositionOfVeriviHole);
    striker->maxVelocityOfPocket = 3.0f;
    // nextafter gives the very next float above 3, the smallest possible excess, so this pins the
    // limit as inclusive.
    const float speed = GetParam().faster ? std::nextafter(3.0f, 4.0f) : 3.0f;
    Body(*striker).rigidbody.linearVelocity = {speed, 0.0f, 0.0f};
    // Called directly, because a physics step could slow the striker and bring the faster one back
    // under the limit.
    hole.CheckForPocket();
    const bool drops = !GetParam().faster;
    EXPECT_EQ(game.shotInfo.isStrikerPocketed, drops);
    // A pocket that has caught the striker is not ready until the drop ends; one that let it pass
    // never became busy.
    EXPECT_EQ(hole.IsHoleReadyToTurnOver(), !drops);
    EXPECT_EQ(Body(*striker).collider.isActive, !drops);
    EXPECT_EQ(Plays(SoundType::S_GP_FOUL), drops ? 1 : 0);
    EXPECT_EQ(device->vibrations, drops ? std::vector<int>{250} : std::vector<int>{});
}

INSTANTIATE_TEST_SUITE_P(Boundary, StrikerSpeed,
                         ::testing::Values(StrikerSpeedCase{"AtTheLimit", false}, StrikerSpeedCase{"OneUlpFaster", true}),
                         [](const ::testing::TestParamInfo<StrikerSpeedCase>& c) { return c.param.name; });

TEST_F(BoardFixture, TheFoulPlaysOncePerDropAndNotWhileASlowStrikerRestsInAPocketOutsideAMatch) {
    VeriviHole& hole = *board->holes[1];
    TestStriker* striker = AddStriker(hole.colliderPositionOfVeriviHole);
    striker->maxVelocityOfPocket = 3.0f;
    // Outside a match nothing takes it off the board; it lies in the mouth step after step.
    app->StepSeconds(0.5, 0.02);
    EXPECT_EQ(Plays(SoundType::S_GP_FOUL), 0);
    EXPECT_TRUE(Body(*striker).collider.isActive);
    EXPECT_FALSE(game.shotInfo.isStrikerPocketed);

    InMatch();
    // The striker still lies in the same mouth, so having a current player is what turns its rest
    // into a drop. The wait spans about 15 steps, and the foul must sound at the catch and not
    // again on the later ones.
    app->StepSeconds(0.3, 0.02);
    EXPECT_EQ(Plays(SoundType::S_GP_FOUL), 1);
    EXPECT_TRUE(game.shotInfo.isStrikerPocketed);
    EXPECT_FALSE(hole.IsHoleReadyToTurnOver());
    // Hiding the striker ends the drop, and the pocket is ready again from then on.
    EXPECT_TRUE(app->StepUntil([&] { return striker->hides == 1; }, 200, 0.02));
    EXPECT_TRUE(hole.IsHoleReadyToTurnOver());
    EXPECT_EQ(Plays(SoundType::S_GP_FOUL), 1);
}

// Fixed steps from the catch until the puck is taken off the board, per variant.
int StepsUntilDeactivated(BoardFixture& f, VeriviGame variant) {
    f.game.veriviGame = variant;
    // The game is a member of the fixture and outlives a TearDown and SetUp, so without this the
    // second run would still list the first run's puck.
    f.game.shotInfo = {};
    f.InMatch();
    VeriviHole& hole = *f.board->holes[2];
    Coin* coin = PuckInMouth(*f.board, hole, 3);
    f.app->Step(1, 0.02);
    EXPECT_EQ(f.game.shotInfo.pocketedCoins, std::vector<int>{3});
    EXPECT_TRUE(std::find(f.board->coins.begin(), f.board->coins.end(), coin) == f.board->coins.end());
    // The step counter is not reset between runs either, which is why the result is a difference
    // from the catch.
    const int caught = f.fixedSteps;
    EXPECT_TRUE(f.app->StepUntil([&] { return !coin->isActive; }, 500, 0.02));
    EXPECT_TRUE(hole.IsHoleReadyToTurnOver());
    return f.fixedSteps - caught;
}

TEST_F(BoardFixture, InCricketAPocketedPuckLeavesFiveFixedStepsLaterThanInOtherVariants) {
    const int plain = StepsUntilDeactivated(*this, VeriviGame::BLACK_AND_WHITE);
    // 0.6 s of game time at 0.02 s per step.
    EXPECT_NEAR(plain, 30, 1);
    // Rebuilds the app and the board by hand for the second variant. The framework's own TearDown
    // at the end then pairs with this SetUp.
    TearDown();
    SetUp();
    const int cricket = StepsUntilDeactivated(*this, VeriviGame::CRICKET);
    // Each run counts from its own catch, so the gap can be checked exactly: 30 steps would become
    // 35.
    EXPECT_EQ(cricket, plain + 5);
}

TEST_F(BoardFixture, ASecondDropInTheSamePocketHoldsTheTurnUntilItHasLanded) {
    InMatch();
    VeriviHole& hole = *board->holes[3];
    Coin* first = PuckInMouth(*board, hole, 1);
    app->Step(1, 0.02);
    app->StepSeconds(0.3, 0.02);
    // Put in while the first puck is still dropping, so that the two drops overlap.
    Coin* second = PuckInMouth(*board, hole, 2);
    app->Step(1, 0.02);
    EXPECT_EQ(hole.RunningCoinDrops(), 2);
    EXPECT_TRUE(app->StepUntil([&] { return !first->isActive; }, 500, 0.02));
    EXPECT_TRUE(second->isActive);
    // The first landing leaves one of the two drops running. A plain busy flag cleared by that
    // landing would hand the turn over too early.
    EXPECT_FALSE(hole.IsHoleReadyToTurnOver());
    EXPECT_FALSE(board->CheckIfEveryHoleIsReady());
    EXPECT_TRUE(app->StepUntil([&] { return !second->isActive; }, 500, 0.02));
    EXPECT_TRUE(hole.IsHoleReadyToTurnOver());
    EXPECT_TRUE(board->CheckIfEveryHoleIsReady());
    EXPECT_EQ(game.shotInfo.pocketedCoins, (std::vector<int>{1, 2}));
}

TEST_F(BoardFixture, APuckTakesTheMultiplierOfItsPocketAndKeepsItWhenReturned) {
    InMatch();
    board->OnGameStart();
    // Set before the catch, since that is when the puck takes its multiplier; with this setting
    // the first pocket is expected to be worth 3.
    board->SetHoles(2);
    VeriviHole& hole = *board->holes[0];
    Coin* coin = board->allCoins[4].get();
    coin->transform()->setPosition(hole.colliderPositionOfVeriviHole);
    app->Step(1, 0.02);
    ASSERT_TRUE(app->StepUntil([&] { return !coin->isActive; }, 500, 0.02));
    board->AddCoin(coin, nullptr);
    EXPECT_TRUE(coin->isActive);
    EXPECT_EQ(coin->multiplier, 3);
    EXPECT_EQ(std::count(board->coins.begin(), board->coins.end(), coin), 1);
}

// What crosses the rim and whether it is taken off the board.
struct WallCase {
    const char* name;
    // The three striker cases differ in motion and in isEnabled, and just the one that is both
    // moving and in play may be taken off.
    enum { Puck, StrikerCarriedAlong, StrikerNotMoving, HiddenStriker, OtherLayer } body;
};

class WallEscape : public BoardFixture, public ::testing::WithParamInterface<WallCase> {};

TEST_P(WallEscape, WhatCrossesTheRimLeavesTheBoardOnce) {
    InMatch();
    board->OnGameStart();
    // Half a unit past the right-hand wall and level with the middle of the board, well away from
    // the corner pockets.
    const Engine::Vector3 beyond{Prefabs::kBoardHalfSide + 0.5f, 0.0f, 0.0f};
    Coin* coin = board->allCoins[6].get();
    TestStriker* striker = nullptr;
    switch (GetParam().body) {
        case WallCase::Puck:
            coin->transform()->setPosition(beyond);
            break;
        case WallCase::OtherLayer:
            // Same place as in the Puck case, so the layer alone decides that the wall ignores it.
            coin->gameObject()->setLayer(Prefabs::kStrikerLayer + 1);
            coin->transform()->setPosition(beyond);
            break;
        case WallCase::StrikerCarriedAlong:
            // Moving along the rim beyond it: the physics cannot push it back along its path.
            striker = AddStriker(beyond);
            Body(*striker).rigidbody.AddForce(40.0f, {0.0f, 1.0f, 0.0f});
            break;
        case WallCase::StrikerNotMoving:
            // In play where no shot took it, as while it slides in from behind its baseline.
            striker = AddStriker(beyond);
            break;
        case WallCase::HiddenStriker:
            striker = AddStriker(beyond);
            Body(*striker).rigidbody.AddForce(40.0f, {0.0f, 1.0f, 0.0f});
            // Same push as the striker carried along, so isEnabled is the single difference.
            striker->isEnabled = false;
            break;
    }
    // Several steps, because a body left beyond the rim must not be reported again on a later one.
    app->Step(5, 0.02);
    const bool puckOut = GetParam().body == WallCase::Puck;
    EXPECT_EQ(game.shotInfo.outsideCoins, puckOut ? std::vector<int>{6} : std::vector<int>{});
    EXPECT_EQ(std::count(board->coins.begin(), board->coins.end(), coin), puckOut ? 0 : 1);
    // An escaped puck leaves coins, which lists what is on the board, but stays in coinInUseList,
    // which keeps the pucks of this game.
    EXPECT_EQ(std::count(board->coinInUseList.begin(), board->coinInUseList.end(), coin), 1);
    EXPECT_EQ(coin->isActive, !puckOut);
    const bool strikerOut = GetParam().body == WallCase::StrikerCarriedAlong;
    EXPECT_EQ(game.shotInfo.isStrikerOutside, strikerOut);
    if (striker != nullptr) {
        EXPECT_EQ(striker->hides, strikerOut ? 1 : 0);
        // Off before it is hidden, so moving pucks can no longer strike it.
        if (strikerOut) {
            EXPECT_FALSE(striker->colliderActiveWhenHidden);
        }
        EXPECT_EQ(Body(*striker).collider.isActive, !strikerOut);
    }
}

INSTANTIATE_TEST_SUITE_P(Bodies, WallEscape,
                         ::testing::Values(WallCase{"Puck", WallCase::Puck},
                                           WallCase{"StrikerCarriedAlong", WallCase::StrikerCarriedAlong},
                                           WallCase{"StrikerNotMoving", WallCase::StrikerNotMoving},
                                           WallCase{"HiddenStriker", WallCase::HiddenStriker},
                                           WallCase{"OtherLayer", WallCase::OtherLayer}),
                         [](const ::testing::TestParamInfo<WallCase>& c) { return c.param.name; });

// A puck struck hard into the top-right corner crosses both walls in one step and is pushed back
// off only one of them: the other wall's trigger takes it off the board, once.
TEST_F(BoardFixture, APuckStruckThroughACornerIsListedOutsideOnce) {
    InMatch();
    Coin* coin = board->allCoins[7].get();
    coin->id = 7;
    coin->Activate({2.4f, 0.0f, 0.0f});
    board->coins.push_back(coin);
    board->coinInUseList.push_back(coin);
    // From (2.4, 0) this direction rises about 2.4 units for each unit across and meets the
    // diagonal near (4.11, 4.11), so the puck comes to both walls almost together.
    const float rad = 67.4f * 0.017453292f;
    Body(*coin).rigidbody.AddForce(75.0f, {std::cos(rad), std::sin(rad), 0.0f});
    ASSERT_TRUE(app->StepUntil([&] { return !coin->isActive; }, 50, 0.02));
    // Goes on after the puck has left, so that a late report from the other wall would show up as
    // a second 7.
    app->Step(20, 0.02);
    EXPECT_EQ(game.shotInfo.outsideCoins, std::vector<int>{7});
    EXPECT_TRUE(game.shotInfo.pocketedCoins.empty());
    EXPECT_TRUE(board->coins.empty());
    EXPECT_EQ(board->coinInUseList.size(), 1u);
    // Past the corner pocket's centre as measured along the diagonal: the puck left through the
    // corner, not over the middle of one wall.
    EXPECT_GT(coin->transform()->position().x + coin->transform()->position().y, 2.0f * Prefabs::kPocketCentre);
}

}  // namespace
