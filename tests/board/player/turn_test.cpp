#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "tests/board/player/TurnScene.h"

namespace {

using namespace TurnTesting;

// A whole turn of a person on this phone, driven only by the slider callback and scripted pointer
// events through the engine's interface systems.
TEST(Turn, AScriptedTurnRunsFromTurnStartToTheIdleActionAgain) {
    TurnScene s;
    ASSERT_NE(s.striker, nullptr);
    ASSERT_NE(s.side, nullptr);
    EXPECT_EQ(s.Current(), s.idle);

    s.player->TurnStart(true);
    EXPECT_TRUE(s.player->isMyTurn);
    EXPECT_EQ(s.game.turnStarts, 1);
    EXPECT_TRUE(s.TimerRuns());
    EXPECT_TRUE(s.striker->gameObject()->activeSelf());
    // The slide-in from behind the baseline: the aim waits until the disc has slid and settled.
    const float shownAt = Engine::Time::time();
    s.app->Step(1);
    EXPECT_LT(s.striker->transform()->position().y, s.side->GetPosition().y - 0.8f * Striker::SLIDE_DISTANCE);
    s.app->Step(4);
    EXPECT_EQ(s.Current(), s.idle);
    ASSERT_TRUE(s.app->StepUntil([&] { return s.Current() == s.aim; }, 120));
    EXPECT_GE(Engine::Time::time() - shownAt, Striker::SLIDE_TIME + Striker::SETTLE_TIME - 1e-4f);
    EXPECT_LT((s.striker->transform()->position() - s.side->GetPosition()).magnitude(), 1e-4f);
    EXPECT_TRUE(s.striker->isEnabled);
    EXPECT_FALSE(s.game.shotInfo.isStrikerOutside);
    EXPECT_TRUE(s.aim->isActive);
    EXPECT_TRUE(s.striker->strikerButton->isInteractable);
    EXPECT_TRUE(s.slider->isShown);
    ASSERT_TRUE(s.slider->onPositionChange);

    // Placement by the slider's ratio.
    s.slider->onPositionChange(0.3f);
    EXPECT_FLOAT_EQ(s.aim->currentRatio, 0.3f);
    const Vector3 spot = s.BaselinePoint(0.3f);
    EXPECT_LT((s.striker->transform()->position() - spot).magnitude(), 1e-5f);
    ASSERT_TRUE(s.striker->IsMyPositionValid());
    s.app->Step();

    // Press, drag back and release.
    const Vector3 pull{0.3f, -1.8f, 0.0f};
    s.PressAndPull(pull);
    EXPECT_TRUE(s.aim->isPointerDown);
    EXPECT_TRUE(s.striker->trajectory->isTrajactoryUpdateOn);
    const float pulled = s.striker->trajectory->GetPowerAmount();
    EXPECT_GT(pulled, s.striker->trajectory->minPowerOffset);
    EXPECT_TRUE(s.TimerRuns());
    s.Release();
    EXPECT_EQ(s.Current(), s.power);
    EXPECT_FALSE(s.aim->isActive);
    EXPECT_FALSE(s.slider->isShown);
    EXPECT_FLOAT_EQ(s.power->power, pulled);
    // The release stopped the turn timer: the turn counts as spent.
    EXPECT_FALSE(s.TimerRuns());
    EXPECT_FLOAT_EQ(s.mode->i, 1.0f);
    EXPECT_TRUE(s.power->IsHitted());
    EXPECT_TRUE(s.game.shotInfo.isTurnPlayed);
    s.app->Step(10);
    EXPECT_GT(s.striker->transform()->position().y, spot.y + 0.3f);

    // Rest, then the turn is handed back half a second later, once.
    ASSERT_TRUE(s.app->StepUntil([&] { return s.power->isAllCoinStop; }, 3000));
    const float restAt = Engine::Time::time();
    EXPECT_GE(s.power->FixedStepsSinceHit(), kovra::Verivi2D::Physics::PhysicsManager::kBreakTestSteps);
    EXPECT_EQ(s.game.turnEnds, 0);
    EXPECT_EQ(s.Current(), s.power);
    ASSERT_TRUE(s.app->StepUntil([&] { return s.game.turnEnds > 0; }, 120));
    const float waited = Engine::Time::time() - restAt;
    EXPECT_GE(waited, StrikerPowerAction::TURN_OVER_DELAY - 1e-4f);
    EXPECT_LT(waited, StrikerPowerAction::TURN_OVER_DELAY + 1.5f / 60.0f);
    EXPECT_EQ(s.Current(), s.idle);
    EXPECT_TRUE(s.idle->isActive);
    EXPECT_FALSE(s.power->isActive);
    EXPECT_FALSE(s.player->isMyTurn);
    EXPECT_TRUE(s.game.NextTurnRan());
    s.app->StepSeconds(2.0);
    EXPECT_EQ(s.game.turnEnds, 1);
    EXPECT_EQ(s.game.turnStarts, 1);
    EXPECT_EQ(s.Current(), s.idle);
    EXPECT_FALSE(s.striker->isEnabled);
}

// The same shot at two frame rates: the rest test counts fixed steps since the hit, so the turn
// ends on the same fixed step with the board in the same state.
struct ShotOutcome {
    int restStep = -1;
    std::vector<Vector3> coins;
};

ShotOutcome RunShotAt(double dt) {
    TurnScene s;
    ShotOutcome out;
    if (s.striker == nullptr) return out;
    s.game.onTurnEnd = [&] {
        out.restStep = s.power->FixedStepsSinceHit();
        for (const auto& coin : s.board->allCoins) out.coins.push_back(coin->transform()->position());
    };
    EXPECT_TRUE(s.StartTurn(dt));
    s.slider->onPositionChange(0.55f);
    s.app->Step(1, dt);
    s.Shoot({-0.4f, -1.6f, 0.0f}, dt);
    EXPECT_EQ(s.Current(), s.power);
    EXPECT_TRUE(s.app->StepUntil([&] { return s.game.turnEnds > 0; }, 5000, dt));
    EXPECT_EQ(s.game.turnEnds, 1);
    return out;
}

TEST(Turn, TheShotComesToRestOnTheSameFixedStepAt30And60FramesASecond) {
    const ShotOutcome at60 = RunShotAt(1.0 / 60.0);
    const ShotOutcome at30 = RunShotAt(1.0 / 30.0);
    ASSERT_GT(at60.restStep, 0);
    EXPECT_EQ(at30.restStep, at60.restStep);
    ASSERT_EQ(at30.coins.size(), at60.coins.size());
    ASSERT_FALSE(at60.coins.empty());
    for (std::size_t i = 0; i < at60.coins.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_FLOAT_EQ(at30.coins[i].x, at60.coins[i].x);
        EXPECT_FLOAT_EQ(at30.coins[i].y, at60.coins[i].y);
    }
}

// After a turn change the striker slides in from behind its baseline, across the wall trigger at
// the rim, and stays in play; the same striker shot at full power into the top-right corner crosses
// both walls in one step, is pushed back off only one of them, and the wall takes it off the board.
TEST(Turn, TheSlideInStaysInPlayAndAStrikerShotThroughTheCornerIsTakenOff) {
    TurnScene s;
    ASSERT_NE(s.striker, nullptr);
    auto* body = s.striker->GetComponent<kovra::Verivi2D::Physics::PhysicsBody>();
    ASSERT_NE(body, nullptr);

    s.player->TurnStart(true);
    s.app->Step(1);
    EXPECT_LT(s.striker->transform()->position().y + Striker::RADIUS, -Prefabs::kBoardHalfSide);
    ASSERT_TRUE(s.app->StepUntil([&] { return s.Current() == s.aim; }, 120));
    EXPECT_TRUE(s.striker->isEnabled);
    EXPECT_TRUE(body->collider.isActive);
    EXPECT_FALSE(s.game.shotInfo.isStrikerOutside);

    const Vector3 left = s.side->left->position(), right = s.side->right->position();
    s.slider->onPositionChange((1.0f - left.x) / (right.x - left.x));
    s.app->Step();
    ASSERT_TRUE(s.striker->IsMyPositionValid());
    const float rad = 67.6f * 0.017453292f;
    // Pulled back beyond the full-power pull.
    s.Shoot(Vector3{std::cos(rad), std::sin(rad), 0.0f} * -2.6f);
    ASSERT_EQ(s.Current(), s.power);
    EXPECT_FLOAT_EQ(s.power->power, 1.0f);
    ASSERT_TRUE(s.app->StepUntil([&] { return s.game.shotInfo.isStrikerOutside; }, 60));
    EXPECT_FALSE(s.striker->isEnabled);
    // No live body is left for the coins still moving to strike.
    EXPECT_FALSE(body->collider.isActive);
    EXPECT_TRUE(s.game.shotInfo.pocketedCoins.empty());

    ASSERT_TRUE(s.app->StepUntil([&] { return s.game.turnEnds > 0; }, 5000));
    EXPECT_EQ(s.game.turnEnds, 1);
    EXPECT_TRUE(s.game.shotInfo.isStrikerOutside);
    EXPECT_FALSE(body->collider.isActive);
}

}  // namespace
