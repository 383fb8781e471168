#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "ai/behaviour/AIBehaviour.h"
#include "board/table/Verivi.h"
#include "ai/behaviour/AIProfiles.h"
#include "ai/behaviour/BaseBehaviourProfile.h"
#include "board/match/PlayerTeam.h"
#include "board/player/ActionHandler.h"
#include "board/views/GameOverView.h"
#include "board/views/GameplayUIManager.h"
#include "engine/time/Time.h"
#include "tests/ai/soak/support/SeededPlay.h"
#include "tests/ai/support/ComputerMatch.h"

namespace {

using namespace Kovra::Verivi;
using AiTesting::ComputerMatch;
using AiTesting::SeedPlay;

double GameTime() { return Engine::TimeKeeper::Current().frameGameTime(); }

// What one strength did over a match: the time from each turn's start to its release, and the
// turns it let run out.
struct TurnLog {
    std::vector<double> releases;
    int overHalfTheTurn = 0;
    int ranOutWithoutCandidates = 0;
    int ranOutWithCandidates = 0;
};

// A strength a match is played at: a plain match's level, or an online strength (room bot index).
struct Strength {
    std::string name;
    int level;        // the plain match's level the launch asks for
    int onlineIndex;  // -1 for the level's own profile
};

const char* VariantName(VeriviGame v) {
    switch (v) {
        case VeriviGame::BLACK_AND_WHITE: return "black and white";
        case VeriviGame::DISC_POOL: return "disc pool";
        case VeriviGame::FREE_STYLE: return "free style";
        case VeriviGame::CRICKET_STYLE: return "cricket style";
        case VeriviGame::CRICKET: return "cricket";
    }
    return "?";
}

// Both seats' bots take the online strength's profile, as a room's bot index would give it.
void GiveOnlineProfile(const OfflineAIGameMode& mode, int index) {
    for (BasePlayer* seat : mode.players) {
        auto* bot = dynamic_cast<AIPlayer*>(seat);
        ASSERT_NE(bot, nullptr);
        auto* behaviour = dynamic_cast<AIBehaviour*>(bot->aiBehaviour.get());
        ASSERT_NE(behaviour, nullptr);
        ASSERT_NE(behaviour->aiProfiles, nullptr);
        const auto& online = behaviour->aiProfiles->aiProfilesForOnlineBots;
        ASSERT_LT(static_cast<std::size_t>(index), online.size());
        behaviour->SetAIBehaviour(online[static_cast<std::size_t>(index)]);
        bot->SetAIMBot();
    }
}

// One seeded match of the computer against itself, watched frame by frame: a turn starts with its
// timer and ends with its release (the timer stops) or its running out.
void PlayToGameOver(VeriviGame variant, const Strength& strength, TurnLog& log) {
    Testing::TestApp app;
    ComputerMatch match(app);
    match.Launch(strength.level, variant, true);
    OfflineAIGameMode* mode = match.mode();
    ASSERT_NE(mode, nullptr);
    ASSERT_TRUE(app.StepUntil([&] { return mode->players.size() == 2; }, 60 * 15)) << "the seats were never made";
    for (BasePlayer* seat : mode->players) ASSERT_EQ(seat->type, PlayerType::AI) << "a computer in each seat";
    if (strength.onlineIndex >= 0) {
        ASSERT_NO_FATAL_FAILURE(GiveOnlineProfile(*mode, strength.onlineIndex));
    }

    const GameManager& manager = match.scene().manager();
    bool inTurn = false;
    bool released = false;
    double turnStart = 0.0;
    AIPlayer* shooter = nullptr;
    // A match of nine a side ends well inside this much game time.
    constexpr int kMaxFrames = 60 * 60 * 90;
    int frame = 0;
    for (; frame < kMaxFrames && manager.gameState == GameState::GAMEPLAY; ++frame) {
        app.Step();
        const bool timer = mode->IsTimerRunning();
        if (!inTurn && timer) {
            inTurn = true;
            released = false;
            turnStart = GameTime();
            shooter = dynamic_cast<AIPlayer*>(mode->currentPlayer.get());
            ASSERT_NE(shooter, nullptr);
            continue;
        }
        if (!inTurn) continue;
        const ActionHandler* handler = shooter->actionHandler.get();
        if (!released && handler->currentAction.get() == handler->strikerPowerAction.get()) {
            released = true;
            const double took = GameTime() - turnStart;
            log.releases.push_back(took);
            const double turnTime = shooter->team->totalPlayerTime;
            log.overHalfTheTurn += took >= turnTime / 2.0;
            // Every bot keeps to half its turn, an online strength's hesitation included.
            EXPECT_LT(took, turnTime / 2.0)
                << VariantName(variant) << ", " << strength.name << ": a turn took " << took << " s to its release";
        }
        if (!timer) {
            inTurn = false;
            if (released) continue;
            // Ran out: only a search that found nothing may leave a turn unplayed.
            if (shooter->aimBot && shooter->aimBot->HasShots()) {
                ++log.ranOutWithCandidates;
            } else {
                ++log.ranOutWithoutCandidates;
            }
        }
    }
    ASSERT_LT(frame, kMaxFrames) << VariantName(variant) << ", " << strength.name << ": no game over after "
                                 << log.releases.size() << " releases; scores " << mode->teams[0]->score << " and "
                                 << mode->teams[1]->score << " of " << BaseVeriviGame::Running()->totalPoints << ", "
                                 << Verivi::Instance->coins.size() << " coins on the board" << [] {
                                        std::string at;
                                        for (const auto& coin : Verivi::Instance->coins) {
                                            const Engine::Vector3 p = coin->transform()->position();
                                            at += " (" + std::to_string(p.x) + ", " + std::to_string(p.y) + ")";
                                        }
                                        return at;
                                    }();
    // The end of the match is shown.
    ASSERT_TRUE(app.StepUntil([] { return GameplayUIManager::Instance->gameOverView->isShown; },
                              static_cast<int>(60 * (BaseGameMode::WINNER_DISPLAY_DELAY + BaseGameMode::GAME_OVER_DELAY + 1))));
}

void Report(const char* variant, const std::string& strength, const TurnLog& log) {
    const std::vector<double>& t = log.releases;
    double sum = 0.0;
    for (double x : t) sum += x;
    std::printf("%-15s %-8s %3zu releases, turn start to release mean %.2f s, longest %.2f s, %d past half the turn;"
                " ran out %d (no candidate)\n",
                variant, strength.c_str(), t.size(), t.empty() ? 0.0 : sum / static_cast<double>(t.size()),
                t.empty() ? 0.0 : *std::max_element(t.begin(), t.end()), log.overHalfTheTurn,
                log.ranOutWithoutCandidates);
}

// Every level of a plain match and every online strength, in every variant a plain match against
// the computer is played in, each seeded match to its game over. One test a variant, so that the
// variants' matches run side by side.
constexpr VeriviGame kVariants[] = {VeriviGame::BLACK_AND_WHITE, VeriviGame::DISC_POOL, VeriviGame::FREE_STYLE,
                                    VeriviGame::CRICKET_STYLE};

class BotSoak : public ::testing::TestWithParam<VeriviGame> {};

TEST_P(BotSoak, EveryBotTurnReleasesWellInsideItsTimeToGameOver) {
    std::vector<Strength> strengths = {{"easy", 0, -1}, {"medium", 1, -1}, {"hard", 2, -1}};
    for (int i = 0; i < 6; ++i) strengths.push_back({"online" + std::to_string(i), 1, i});
    const VeriviGame variant = GetParam();
    // Each variant's matches keep the seeds they had when the variants ran one after another.
    std::uint64_t seed = 1000 + strengths.size() * static_cast<std::uint64_t>(std::find(std::begin(kVariants), std::end(kVariants), variant) - std::begin(kVariants));
    for (const Strength& strength : strengths) {
        SCOPED_TRACE(std::string(VariantName(variant)) + ", " + strength.name);
        SeedPlay(++seed);
        TurnLog log;
        ASSERT_NO_FATAL_FAILURE(PlayToGameOver(variant, strength, log));
        Report(VariantName(variant), strength.name, log);
        EXPECT_FALSE(log.releases.empty());
        EXPECT_EQ(log.ranOutWithCandidates, 0) << "a turn with a shot to play ran out";
    }
}

INSTANTIATE_TEST_SUITE_P(Variants, BotSoak,
                         ::testing::ValuesIn(kVariants),
                         [](const ::testing::TestParamInfo<VeriviGame>& param) {
                             std::string name = VariantName(param.param);
                             name.erase(std::remove_if(name.begin(), name.end(), [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); }), name.end());
                             return name;
                         });

}  // namespace
