/*
 * Checks which number face the coins show, by comparing texture keys such as "coin:number:white:3"
 * and not pixels. The fixture starts a headless renderer before it builds the board, and the first
 * case reads the filled sprite lists. The other two set the variant and the manager's kinds or
 * points, rack the board and look at the number on each coin in use; these settings come before
 * OnGameStart so that the racked coins take them.
 */
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "core/VeriviGame.h"
#include "core/assets/AssetManager.h"
#include "engine/render/HeadlessRenderer.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "tests/board/table/BoardFixture.h"

namespace {

using namespace BoardTesting;
using K = CricketCoinType;

// The board fixture with a renderer running while the board is built, so its art is painted.
struct PaintedBoard : BoardFixture {
    std::unique_ptr<Engine::RenderSystem> render;
    void SetUp() override {
        render = std::make_unique<Engine::RenderSystem>(std::make_unique<Engine::HeadlessRenderer>());
        BoardFixture::SetUp();
    }
    void TearDown() override {
        BoardFixture::TearDown();
        // The reverse of SetUp: the app and its objects go first, while the renderer they were
        // painted with still exists.
        render.reset();
    }
    static std::string Key(const Engine::SpritePtr& sprite) {
        // A missing sprite or texture gives a readable text instead of a null access, so a failed
        // comparison shows what was absent.
        return sprite && sprite->texture() ? sprite->texture()->key() : std::string("<none>");
    }
};

TEST_F(PaintedBoard, EveryNumberListIsFilledWithDistinctFaces) {
    const AssetManager& assets = *AssetManager::Instance;
    ASSERT_EQ(assets.whiteCoinNumbers.size(), 9u);
    ASSERT_EQ(assets.blackCoinNumbers.size(), 9u);
    ASSERT_EQ(assets.numberedPuckSprites.size(), 5u);
    std::set<std::string> keys;
    for (std::size_t i = 0; i < 9; ++i) {
        EXPECT_EQ(Key(assets.whiteCoinNumbers[i]), "coin:number:white:" + std::to_string(i + 1));
        EXPECT_EQ(Key(assets.blackCoinNumbers[i]), "coin:number:black:" + std::to_string(i + 1));
        keys.insert(Key(assets.whiteCoinNumbers[i]));
        keys.insert(Key(assets.blackCoinNumbers[i]));
    }
    EXPECT_EQ(Key(assets.numberTen), "coin:number:white:10");
    // The order is by position in the list, not by value: the wicket sits at index 3, between the
    // four and the six.
    const std::vector<std::string> cricket = {"coin:cricket:1", "coin:cricket:2", "coin:cricket:4", "coin:cricket:wicket",
                                              "coin:cricket:6"};
    for (std::size_t i = 0; i < cricket.size(); ++i) EXPECT_EQ(Key(assets.numberedPuckSprites[i]), cricket[i]) << i;
    EXPECT_EQ(Key(assets.goldenNumber), "coin:golden-number");
    // Nine white and nine black keys went into the set, so 18 means that no two faces share a
    // texture.
    EXPECT_EQ(keys.size(), 18u);
}

TEST_F(PaintedBoard, EachRackedCricketCoinShowsTheFaceOfItsKind) {
    game.veriviGame = VeriviGame::CRICKET;
    PendCricketTutorials(false);
    // Six kinds go in but five coins are expected: Three gets no coin, and the others keep their
    // order.
    manager->cricketCoinTypes = {K::One, K::Two, K::Three, K::Four, K::Six, K::Wicket};
    board->SetCoinRotation(0);
    board->OnGameStart();
    app->Step();

    const std::vector<std::pair<K, std::string>> expected = {
        {K::One, "coin:number:white:1"}, {K::Two, "coin:number:white:2"}, {K::Four, "coin:number:white:4"},
        {K::Six, "coin:cricket:6"}, {K::Wicket, "coin:cricket:wicket"}};
    ASSERT_EQ(board->coinInUseList.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        Coin* coin = board->coinInUseList[i].get();
        EXPECT_EQ(coin->cricketType, expected[i].first) << i;
        ASSERT_TRUE(coin->number) << i;
        EXPECT_TRUE(coin->number->gameObject()->activeInHierarchy()) << i;
        EXPECT_EQ(Key(coin->number->sprite()), expected[i].second) << "kind " << static_cast<int>(coin->cricketType);
    }
}

TEST_F(PaintedBoard, CricketStyleCoinsShowTheirPointsInTheirColour) {
    game.veriviGame = VeriviGame::CRICKET_STYLE;
    manager->pointsList.clear();
    // Gives 3, 2, 1, 3, 2, 1 and so on, so the list holds no value outside 1 to 3.
    for (int i = 0; i < manager->coinCount; ++i) manager->pointsList.push_back(3 - i % 3);
    board->SetCoinRotation(0);
    board->OnGameStart();
    app->Step();

    ASSERT_EQ(board->coinInUseList.size(), 19u);
    for (const auto& ref : board->coinInUseList) {
        Coin* coin = ref.get();
        ASSERT_TRUE(coin->number);
        EXPECT_TRUE(coin->number->gameObject()->activeInHierarchy()) << coin->id;
        std::string want;
        if (coin->type == CoinType::KING) {
            // The king's 6 cannot come from the points list, and its golden face does not depend
            // on a number.
            EXPECT_EQ(coin->points, 6);
            want = "coin:golden-number";
        } else {
            EXPECT_GE(coin->points, 1);
            EXPECT_LE(coin->points, 3);
            // A coin of type A with 2 points wants "coin:number:white:2"; with the king handled
            // above, the other colour takes the black face.
            want = std::string("coin:number:") + (coin->type == CoinType::A ? "white:" : "black:") + std::to_string(coin->points);
        }
        EXPECT_EQ(Key(coin->number->sprite()), want) << "coin " << coin->id;
    }
}

}  // namespace
