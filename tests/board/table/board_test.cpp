/*
 * Covers where the board puts its pucks, how far a pocket reaches, how the camera frames the board
 * and which sprite a kind of coin or reward gets. The board cases run on the shared fixture:
 * OnGameStart racks the pucks, then a case changes the coin lists and the spiral's start values
 * directly before it calls AddCoin. A puck still listed in board->coins is not placed again, so
 * each placement case erases it from that list first. The last two cases need no board and build
 * just a test app and one or two components.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "board/physics/RoundValueHelper.h"
#include "board/table/BoardPrefabs.h"
#include "board/table/Coin.h"
#include "board/table/PhysicsBody.h"
#include "board/table/ShippedCoinPositions.h"
#include "board/table/Verivi.h"
#include "board/table/VeriviHole.h"
#include "board/table/VerivisHolder.h"
#include "core/assets/AssetManager.h"
#include "core/assets/CameraManager.h"
#include "engine/object/GameObject.h"
#include "engine/query2d/Collider2D.h"
#include "engine/render/Camera.h"
#include "flow/GameManager.h"
#include "rules/BaseGameMode.h"
#include "rules/BaseVeriviGame.h"
#include "tests/board/table/BoardFixture.h"
#include "tests/support/TestApp.h"

using namespace Kovra::Verivi;

namespace {

using BoardTesting::BoardFixture;

// The rotation is picked before the start, and the expected slots come from that same entry of the
// table, so coin i must lie on slot i of rotation 1. The count is nine pucks of each colour plus
// the king: 2 x 9 + 1 = 19.
TEST_F(BoardFixture, RackPutsEveryPuckOfNineAtItsRoundedSlot) {
    board->SetCoinRotation(1);
    board->OnGameStart();
    ASSERT_EQ(board->coins.size(), 19u);
    ASSERT_EQ(board->coinInUseList.size(), 19u);
    const auto& slots = ShippedCoinPositions::ForCoinCount(9)->clusterRotationPositions[1].coinPositions;
    for (int i = 0; i < 19; ++i) {
        EXPECT_EQ(board->allCoins[i]->id, i);
        EXPECT_TRUE(board->allCoins[i]->isActive);
        EXPECT_EQ(board->allCoins[i]->transform()->position(), slots[i]);
    }
}

TEST_F(BoardFixture, ReturnedPuckTakesTheCentreWhenEverySlotIsTakenThenTheSpiral) {
    board->OnGameStart();
    Coin* king = board->coinKing.get();
    // Take the king off and put it back: its own slot (the centre) is the first free one.
    std::erase(board->coins, king);
    king->Deactivate();
    board->AddCoin(king, nullptr);
    EXPECT_EQ(king->transform()->position(), Engine::Vector3::zero());
    // The same puck again changes nothing: it is on the board already.
    board->AddCoin(king, nullptr);
    EXPECT_EQ(std::count(board->coins.begin(), board->coins.end(), king), 1);
    // Every slot and the centre taken: the first free spiral candidate.
    Coin* other = board->allCoins[5].get();
    std::erase(board->coins, other);
    const Engine::Vector3 slot = other->transform()->position();
    other->transform()->setPosition({4.0f, -4.0f, 0.0f});
    // The blocker is a bare circle on the puck layer and is in none of the board's lists, so a
    // slot counts as taken because of what lies on it, not because of what is listed.
    auto* blocker = Engine::GameObject::Create("blocker");
    blocker->setLayer(Prefabs::kPuckLayer);
    blocker->transform()->setPosition(slot);
    blocker->AddComponent<Engine::CircleCollider2D>()->radius = Coin::RADIUS;
    // Radius 3 at 90 degrees makes (0, 3) the first candidate of the spiral.
    board->startRadious = 3.0f;
    board->startAngle = 90.0f;
    board->AddCoin(other, nullptr);
    EXPECT_NEAR(board->validPos.x, 0.0f, 1e-5f);
    EXPECT_NEAR(board->validPos.y, 3.0f, 1e-5f);
}

TEST_F(BoardFixture, AfterAFullTurnTheSpiralGoesOnAtAngleZeroOnTheNextRing) {
    board->OnGameStart();
    // A puck off the board whose slot is taken, with every other slot and the centre taken too.
    Coin* coin = board->allCoins[5].get();
    std::erase(board->coins, coin);
    const Engine::Vector3 slot = coin->transform()->position();
    coin->Deactivate();
    board->startRadious = 2.5f;
    board->startAngle = 340.0f;
    board->angleDifferenceToLook = 30.0f;
    board->radiousDifferenceToLook = 0.7f;
    const float rad = 340.0f * 0.017453292f;
    // One blocker keeps the puck from going home. The other sits on the first spiral candidate,
    // 2.5 units out at 340 degrees or about (2.35, -0.86); without it the search would end before
    // the angle wraps.
    for (Engine::Vector3 at : {slot, Engine::Vector3{2.5f * std::cos(rad), 2.5f * std::sin(rad), 0.0f}}) {
        auto* blocker = Engine::GameObject::Create("blocker");
        blocker->setLayer(Prefabs::kPuckLayer);
        blocker->transform()->setPosition(at);
        blocker->AddComponent<Engine::CircleCollider2D>()->radius = Coin::RADIUS;
    }
    board->AddCoin(coin, nullptr);
    // 340 + 30 passes 360: the angle restarts at 0 and the radius grows by one step.
    EXPECT_NEAR(board->validPos.x, 3.2f, 1e-5f);
    EXPECT_NEAR(board->validPos.y, 0.0f, 1e-5f);
    EXPECT_EQ(board->optimalPosVector, board->validPos);
    EXPECT_TRUE(coin->isActive);
    // The search results stay unrounded in validPos, while the puck itself is put at the rounded
    // point.
    EXPECT_EQ(coin->transform()->position(), kovra::Verivi2D::Physics::RoundValueHelper::GetRoundedValue(board->validPos));
}

// A distance added to the exact sum of the two radii, and whether the puck still drops there.
struct ReachCase {
    float extra;
    bool drops;
};

class PocketReach : public BoardFixture, public ::testing::WithParamInterface<ReachCase> {};

TEST_P(PocketReach, PuckAtTheSumOfRadiiDropsAndAHairFurtherDoesNot) {
    // A current mode without a current player is what counts as being outside a match here.
    mode->currentPlayer = nullptr;
    manager->currentGameMode = mode;
    VeriviHole* hole = board->holes[3].get();
    Coin* coin = board->allCoins[1].get();
    coin->id = 1;
    auto* body = coin->GetComponent<kovra::Verivi2D::Physics::PhysicsBody>();
    const float reach = body->collider.colliderRadious + hole->radious + GetParam().extra;
    coin->Activate(hole->colliderPositionOfVeriviHole + Engine::Vector3{reach, 0, 0});
    // Written once more straight to the transform, so the distance is exactly the intended one
    // whatever Activate does with its argument.
    coin->transform()->setPosition(hole->colliderPositionOfVeriviHole + Engine::Vector3{reach, 0, 0});
    hole->SetMultiplier(3);
    coin->multiplier = 0;
    // Called directly instead of stepping the app, so no movement can shift the puck off the
    // boundary. The reach includes its own edge: an extra of 0 drops, 0.001 does not.
    hole->CheckForPocket();
    // Outside a match a puck in reach only takes the pocket's multiplier.
    EXPECT_EQ(coin->multiplier, GetParam().drops ? 3 : 0);
}

INSTANTIATE_TEST_SUITE_P(Boundary, PocketReach,
                         ::testing::Values(ReachCase{0.0f, true}, ReachCase{0.001f, false}),
                         [](const ::testing::TestParamInfo<ReachCase>& c) { return c.param.drops ? "AtReach" : "Beyond"; });

// The square board's frame is 12.4 units across; switched on for a 1080 x 1920 phone, it spans the
// short side with a thin margin either side, and nothing of it is cut off.
TEST_F(BoardFixture, TheSquareBoardFillsTheWidthOfAPortraitPhone) {
    ASSERT_NE(VerivisHolder::Instance.get(), nullptr);
    Engine::Camera* cam = CameraManager::Instance->mainCamera.get();
    ASSERT_NE(cam, nullptr);
    // The screen shape is set before the board is switched on, because the framing checked below
    // is the one that EnableVerivi leaves behind.
    cam->setPixelSize(1080, 1920);
    VerivisHolder::Instance->EnableVerivi(VeriviType::DEFAULT_SQUARE);
    const float halfFrame = 6.2f;
    const Engine::Vector3 leftEdge = cam->WorldToScreenPoint({-halfFrame, 0.0f, 0.0f});
    const Engine::Vector3 rightEdge = cam->WorldToScreenPoint({halfFrame, 0.0f, 0.0f});
    EXPECT_GT(leftEdge.x, 0.0f);
    EXPECT_LT(leftEdge.x, 0.05f * 1080.0f);
    EXPECT_LT(rightEdge.x, 1080.0f);
    EXPECT_GT(rightEdge.x, 0.95f * 1080.0f);
    // Equal margins: with the left edge at 20 pixels the right one has to be at 1060, which adds
    // up to the full width.
    EXPECT_NEAR(rightEdge.x + leftEdge.x, 1080.0f, 0.5f);
    // The long side shows the same scale, so the board sits square in the middle of the screen.
    const Engine::Vector3 top = cam->WorldToScreenPoint({0.0f, halfFrame, 0.0f});
    // 960 and 540 are the middle of the screen in each direction, so half a frame must cover as
    // many pixels upwards as sideways.
    EXPECT_NEAR(top.y - 960.0f, rightEdge.x - 540.0f, 0.5f);
}

TEST(CameraManager, OrthographicSizeFitsTheWorldWidthInEitherOrientation) {
    Testing::TestApp app;
    auto* go = Engine::GameObject::Create("cam");
    auto* cam = go->AddComponent<Engine::Camera>();
    auto* manager = go->AddComponent<CameraManager>();
    manager->mainCamera = cam;
    cam->setPixelSize(1080, 1920);
    manager->MakeSetup();
    EXPECT_NEAR(cam->orthographicSize(), 26.0f, 1e-4f);
    // The second setup differs from the first just in swapped width and height, and the size must
    // not change with that.
    cam->setPixelSize(1920, 1080);
    manager->MakeSetup();
    EXPECT_NEAR(cam->orthographicSize(), 26.0f, 1e-4f);
}

TEST(AssetManager, NumberSpritesOfTheCricketKinds) {
    Testing::TestApp app;
    auto* assets = Engine::GameObject::Create("assets")->AddComponent<AssetManager>();
    // Each sprite is its own object and the checks compare pointers, so a lookup that is off by
    // one index fails.
    for (int i = 0; i < 9; ++i) assets->whiteCoinNumbers.push_back(std::make_shared<Engine::Sprite>());
    for (int i = 0; i < 5; ++i) assets->numberedPuckSprites.push_back(std::make_shared<Engine::Sprite>());
    assets->numberTen = std::make_shared<Engine::Sprite>();
    // The numbered list is not ordered by value: the wicket comes before the six. Three is taken
    // from the white numbers at index 3 - 1 = 2, and None falls back to the first white number.
    EXPECT_EQ(assets->GetNumberSprite(CricketCoinType::Six), assets->numberedPuckSprites[4]);
    EXPECT_EQ(assets->GetNumberSprite(CricketCoinType::Wicket), assets->numberedPuckSprites[3]);
    EXPECT_EQ(assets->GetNumberSprite(CricketCoinType::Three), assets->whiteCoinNumbers[2]);
    EXPECT_EQ(assets->GetNumberSprite(CricketCoinType::Ten), assets->numberTen);
    EXPECT_EQ(assets->GetNumberSprite(CricketCoinType::None), assets->whiteCoinNumbers[0]);
    assets->coinsPileSprite = std::make_shared<Engine::Sprite>();
    // With the first two chests null, a lookup that used the amount 0 as its index would return
    // null instead of the third chest.
    assets->chestSprites = {nullptr, nullptr, std::make_shared<Engine::Sprite>()};
    EXPECT_EQ(assets->GetRewardSprite(RewardType::Jackpot_Ticket, 3), assets->coinsPileSprite);
    EXPECT_EQ(assets->GetRewardSprite(RewardType::GOLD, 0), assets->chestSprites[2]);
}

}  // namespace
