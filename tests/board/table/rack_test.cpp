#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "core/assets/AssetManager.h"
#include "engine/json/JsonUtility.h"
#include "tests/board/table/BoardFixture.h"

namespace {

using namespace BoardTesting;

// Number faces to tell the kinds apart, and the golden puck.
void GiveFaces(AssetManager& assets) {
    assets.whiteCoinNumbers.clear();
    assets.numberedPuckSprites.clear();
    for (int i = 0; i < 9; ++i) assets.whiteCoinNumbers.push_back(std::make_shared<Engine::Sprite>());
    for (int i = 0; i < 5; ++i) assets.numberedPuckSprites.push_back(std::make_shared<Engine::Sprite>());
    assets.goldenPuck = std::make_shared<Engine::Sprite>();
}

struct CricketRackCase {
    const char* name;
    bool tutorialsPending;
    int coinRotation;
    float expectedAngle;  // degrees the rack is turned by
};

class CricketRack : public BoardFixture, public ::testing::WithParamInterface<CricketRackCase> {
protected:
    void TearDown() override {
        Verivi::areCricketTutorialsPending = nullptr;
        BoardFixture::TearDown();
    }
};

TEST_P(CricketRack, KindsTakeTheirPucksAtTheTurnedSlotsOfTheirIndex) {
    const CricketRackCase& c = GetParam();
    game.veriviGame = VeriviGame::CRICKET;
    Verivi::areCricketTutorialsPending = [&c] { return c.tutorialsPending; };
    GiveFaces(*AssetManager::Instance);
    using K = CricketCoinType;
    manager->cricketCoinTypes = {K::One, K::Two, K::Three, K::Four, K::Six, K::Wicket};
    board->SetCoinRotation(c.coinRotation);
    board->OnGameStart();

    // Slots alternate white (odd) and black (even) after the king at slot 0.
    const std::vector<Coin*> expected = {board->allCoins[1].get(), board->allCoins[3].get(), board->allCoins[5].get(),
                                         board->allCoins[0].get(), board->allCoins[2].get()};
    const std::vector<int> ids = {0, 1, 3, 4, 5};
    ASSERT_EQ(board->coinInUseList.size(), expected.size());
    const auto& slots = ShippedCoinPositions::ForCoinCount(9)->clusterRotationPositions[0].coinPositions;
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
        EXPECT_NEAR(at.x, s.x * std::cos(rad) - s.y * std::sin(rad), 1.5e-3f) << i;
        EXPECT_NEAR(at.y, s.x * std::sin(rad) + s.y * std::cos(rad), 1.5e-3f) << i;
    }
    EXPECT_EQ(board->GetCoinById(2), nullptr);
    EXPECT_EQ(board->coinKing->mySpriteRenderer->sprite(), AssetManager::Instance->goldenPuck);
    // The pivot is turned back after reading the spots.
    EXPECT_NEAR(std::abs(board->coinParent->rotation().w), 1.0f, 1e-5f);
    EXPECT_NEAR(board->coinParent->rotation().z, 0.0f, 1e-5f);

    // The shot record names pucks by their place in the rack, not by their ids.
    const ShotPositionData shot = board->GetShotPositionData();
    ASSERT_EQ(shot.puckPositionDatas.size(), 5u);
    EXPECT_EQ(shot.puckPositionDatas[2].puckIndex, 2);
    EXPECT_EQ(board->coinInUseList[2]->id, 3);
}

INSTANTIATE_TEST_SUITE_P(Rotations, CricketRack,
                         ::testing::Values(CricketRackCase{"Unturned", false, 0, 0.0f},
                                           CricketRackCase{"TurnedBy90", false, 90, 90.0f},
                                           CricketRackCase{"TurnedBy215", false, 215, 215.0f},
                                           CricketRackCase{"TutorialsPendingStayUnturned", true, 90, 0.0f}),
                         [](const ::testing::TestParamInfo<CricketRackCase>& c) { return c.param.name; });

TEST_F(BoardFixture, ARejoinRestoresPositionsMultipliersAndPocketedPucksOfItsRotation) {
    manager->coinCount = 5;
    VeriviGameData data;
    data.coinCount = 5;
    data.coinRotation = 2;
    for (int i = 0; i < 11; ++i) {
        CoinData coin;
        coin.id = i;
        coin.isPocketed = i == 4 || i == 7;
        coin.multiplier = i % 3;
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
    EXPECT_FALSE(shot.puckPositionDatas[4].isActive);
    EXPECT_TRUE(shot.puckPositionDatas[5].isActive);
}

TEST_F(BoardFixture, AShotRecordReportsAPocketedPuckAtItsPocketAndReadsBackAsItWasWritten) {
    InMatch();
    manager->coinCount = 5;
    board->OnGameStart();
    ASSERT_EQ(board->coinInUseList.size(), 11u);
    VeriviHole& hole = *board->holes[1];
    Coin* coin = board->coinInUseList[3].get();
    coin->transform()->setPosition(hole.colliderPositionOfVeriviHole);
    app->Step(1, 0.02);
    ASSERT_TRUE(app->StepUntil([&] { return !coin->isActive; }, 500, 0.02));

    const ShotPositionData shot = board->GetShotPositionData();
    const PuckPositionData& dropped = shot.puckPositionDatas[3];
    EXPECT_FALSE(dropped.isActive);
    EXPECT_FLOAT_EQ(dropped.puckPosition.x, Scenes::kPocketCentre);
    EXPECT_FLOAT_EQ(dropped.puckPosition.y, Scenes::kPocketCentre);

    const std::string json = Engine::JsonUtility::ToJson(shot);
    EXPECT_EQ(json.rfind("{\"isStrikerPocketed\":false,\"puckPositionDatas\":[{\"puckIndex\":0,\"puckPosition\":{\"x\":", 0), 0u)
        << json;
    const auto back = Engine::JsonUtility::FromJson<ShotPositionData>(json);
    ASSERT_TRUE(back.has_value());
    ASSERT_EQ(back->puckPositionDatas.size(), shot.puckPositionDatas.size());
    for (std::size_t i = 0; i < shot.puckPositionDatas.size(); ++i) {
        EXPECT_EQ(back->puckPositionDatas[i].puckIndex, static_cast<int>(i));
        EXPECT_EQ(back->puckPositionDatas[i].puckPosition.x, shot.puckPositionDatas[i].puckPosition.x);
        EXPECT_EQ(back->puckPositionDatas[i].puckPosition.y, shot.puckPositionDatas[i].puckPosition.y);
        EXPECT_EQ(back->puckPositionDatas[i].isActive, shot.puckPositionDatas[i].isActive);
    }
}

}  // namespace
