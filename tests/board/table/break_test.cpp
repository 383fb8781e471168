/*
 * Shoots a striker into a freshly racked board, steps the physics by 0.02 s until everything is at
 * rest, and compares the shot lists and puck positions with a stored text. A change to the
 * physics, the rack or the JSON format that alters this text fails the test. Setting
 * VERIVI_UPDATE_GOLDEN writes a new text and skips the comparison, so a run with it set checks no
 * result.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "engine/json/JsonUtility.h"
#include "tests/board/table/BoardFixture.h"

namespace {

using namespace BoardTesting;

// The whole shot as the other phone and the rules see it, one text to compare bit for bit.
std::string Outcome(const ShotInfo& info, const ShotPositionData& positions) {
    std::ostringstream out;
    out << "pocketed:";
    for (int id : info.pocketedCoins) out << ' ' << id;
    out << "\noutside:";
    for (int id : info.outsideCoins) out << ' ' << id;
    out << "\nstrikerPocketed: " << info.isStrikerPocketed << "\nstrikerOutside: " << info.isStrikerOutside
        << "\npositions: " << Engine::JsonUtility::ToJson(positions) << "\n";
    return out.str();
}

TEST_F(BoardFixture, TheBreakOfARackedBoardEndsAsRecorded) {
    InMatch();
    board->SetCoinRotation(0);
    board->OnGameStart();
    TestStriker* striker = AddStriker({0.3f, -3.4f, 0.0f});
    striker->maxVelocityOfPocket = 0.05f;
    auto& body = Body(*striker);
    body.rigidbody.AddForce(75.0f, Engine::Vector3{-0.06f, 1.0f, 0.0f}.normalized());

    // Bodies out of play are passed over, since energy left on them could keep the wait from
    // ending. The pockets are asked as well, because a puck still dropping has yet to leave the
    // board.
    const auto atRest = [&] {
        for (auto* peer : board->collidableComponents) {
            auto* b = dynamic_cast<PhysicsBody*>(&peer->gameObject());
            if (b->gameObject()->activeInHierarchy() && b->collider.isActive && b->rigidbody.CurrentKineticEnergy() > 0.0f) {
                return false;
            }
        }
        return board->CheckIfEveryHoleIsReady();
    };
    app->Step(1, 0.02);
    // The shot must be moving after one step; otherwise the wait below would succeed at once on a
    // break that never began.
    ASSERT_FALSE(atRest());
    ASSERT_TRUE(app->StepUntil(atRest, 5000, 0.02));
    const std::string got = Outcome(game.shotInfo, board->GetShotPositionData());

    const std::filesystem::path golden = std::filesystem::path(VERIVI_BOARD_GOLDEN_DIR) / "break.txt";
    if (std::getenv("VERIVI_UPDATE_GOLDEN") != nullptr) {
        std::ofstream(golden) << got;
        GTEST_SKIP() << "golden written: " << golden;
    }
    std::ifstream in(golden);
    ASSERT_TRUE(in) << "missing " << golden;
    std::stringstream want;
    want << in.rdbuf();
    EXPECT_EQ(got, want.str());
    // A break moves the rack: something left the board or no puck is still on its slot.
    EXPECT_FALSE(game.shotInfo.pocketedCoins.empty() && game.shotInfo.outsideCoins.empty() &&
                 board->allCoins[1]->transform()->position() ==
                     board->activatedClusterRotation.coinPositions[1]);
}

}  // namespace
