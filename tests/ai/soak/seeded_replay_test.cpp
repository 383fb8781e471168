#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>

#include "board/table/Verivi.h"
#include "tests/ai/soak/support/SeededPlay.h"
#include "tests/ai/support/ComputerMatch.h"

namespace {

using namespace Kovra::Verivi;
using AiTesting::ComputerMatch;

// The board at the start of each of the first turns of a computer-against-computer match: every
// coin's number and where it lies. Any difference in a shot shows in the next turn's board.
std::string BoardsAtTurnStarts(VeriviGame variant, std::uint64_t seed, int turns) {
    AiTesting::SeedPlay(seed);
    Testing::TestApp app;
    ComputerMatch match(app);
    match.Launch(1, variant, true);
    OfflineAIGameMode* mode = match.mode();
    if (mode == nullptr) return "no mode";
    std::string log;
    bool inTurn = false;
    for (int frame = 0, seen = 0; frame < 60 * 60 * 5 && seen < turns; ++frame) {
        app.Step();
        const bool timer = mode->IsTimerRunning();
        if (timer && !inTurn) {
            ++seen;
            log += "turn";
            for (const auto& coin : Verivi::Instance->coins) {
                const Engine::Vector3 p = coin->transform()->position();
                char at[64];
                std::snprintf(at, sizeof at, " %d:%d(%.3f,%.3f)", coin->id, coin->points, p.x, p.y);
                log += at;
            }
            log += "\n";
        }
        inTurn = timer;
    }
    return log;
}

// A seed gives the whole match: the rack's points as well as every shot, so a soak's failure can be
// played again.
TEST(SeededReplay, TwoComputerMatchesFromOneSeedPlayAlikeShotForShot) {
    for (const VeriviGame variant : {VeriviGame::CRICKET_STYLE, VeriviGame::BLACK_AND_WHITE}) {
        const std::string first = BoardsAtTurnStarts(variant, 77, 6);
        const std::string second = BoardsAtTurnStarts(variant, 77, 6);
        EXPECT_EQ(std::count(first.begin(), first.end(), '\n'), 6) << static_cast<int>(variant);
        EXPECT_EQ(first, second) << static_cast<int>(variant);
    }
}

}  // namespace
