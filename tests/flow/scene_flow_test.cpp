#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/time/Time.h"
#include "flow/GameManager.h"
#include "rules/OfflineAIGameMode.h"
#include "tests/flow/support/FlowWorld.h"

namespace {

using namespace FlowTesting;

using Loaders = FlowWorld;

// The settling loader of a computer match: the bar starts, 50 and 70 % a frame apart once the
// scene is there, the bot start a frame after 70 %, then 100 % after 0.3 s of game time (half that
// speed of real time with the time scale at 0.5).
TEST_F(Loaders, ComputerMatchSettlesThreeTenthsOfGameTimeBeforeTheBarCloses) {
    for (float scale : {1.0f, 0.5f}) {
        SCOPED_TRACE("time scale " + std::to_string(scale));
        Build(AllProbes());
        Engine::Time::setTimeScale(scale);
        Launch([this] { game->StartOfflineAIGame(); });
        RunFor(2.0);

        ASSERT_EQ(bar->Percents(), (std::vector<int>{10, 50, 70, 100}));
        const BarStep& start = bar->steps[0];
        const BarStep& fifty = bar->steps[1];
        const BarStep& seventy = bar->steps[2];
        const BarStep& full = bar->steps[3];
        // The lead-in counts real time, whatever the time scale.
        EXPECT_GE(fifty.realTime - start.realTime, 0.25f - 1e-4f);
        EXPECT_EQ(seventy.frame, fifty.frame + 1);
        ProbeVariant* variant = Probe(VeriviGame::BLACK_AND_WHITE);
        EXPECT_EQ(game->currentVeriviGame, variant);
        EXPECT_EQ(game->currentGameMode, game->offlineAIGameMode);
        EXPECT_EQ(variant->inits, 1);
        EXPECT_EQ(variant->initFrame, seventy.frame + 1);
        // From the bot start; a wait ends in the first frame at or past its time.
        const float settled = full.gameTime - variant->initGameTime;
        EXPECT_GE(settled, 0.3f - 1e-4f);
        EXPECT_LT(settled, 0.3f + scale / 60.0f + 1e-4f);
        EXPECT_NEAR(full.realTime - variant->initRealTime, settled / scale, 1e-3f);
        // The real bar takes 100 % and hides itself.
        EXPECT_FALSE(bar->IsShown());
        Engine::Time::setTimeScale(1.0f);
    }
}

// A realtime match's scene load leaves the bar to the match start: never 100 % by itself, even
// long after its 1.2 s settle; with canHideLoading it closes after those 1.2 s of game time.
TEST_F(Loaders, RoomMatchSceneClosesTheBarOnlyWhenAllowed) {
    for (bool canHideLoading : {false, true}) {
        SCOPED_TRACE(canHideLoading ? "canHideLoading" : "kept open");
        Build(AllProbes());
        int loadedFrame = -1;
        float loadedAt = -1.0f;
        Launch([&] {
            game->LoadGameplaySceneForOnline(
                [&] {
                    loadedFrame = Engine::Time::frameCount();
                    loadedAt = Engine::Time::time();
                },
                canHideLoading);
        });
        RunFor(4.0);

        const BarStep* seventy = bar->Find(70);
        ASSERT_NE(seventy, nullptr);
        EXPECT_EQ(loadedFrame, seventy->frame + 1);
        if (!canHideLoading) {
            EXPECT_EQ(bar->Percents(), (std::vector<int>{10, 50, 70}));
            EXPECT_TRUE(bar->IsShown());
            continue;
        }
        const BarStep* full = bar->Find(100);
        ASSERT_NE(full, nullptr);
        EXPECT_GE(full->gameTime - loadedAt, 1.2f - 1e-4f);
        EXPECT_LT(full->gameTime - loadedAt, 1.2f + 1.0f / 60.0f + 1e-4f);
    }
}

// The fading loader of a same-phone match: 50 and 60 % a frame apart after the load, the mode's
// start, and 100 % in the same frame.
TEST_F(Loaders, SamePhoneMatchStartsItsModeBeforeTheBarFills) {
    Launch([this] { game->StartOfflineGame(); });
    RunFor(1.0);

    ASSERT_EQ(bar->Percents(), (std::vector<int>{10, 50, 60, 100}));
    EXPECT_EQ(bar->steps[2].frame, bar->steps[1].frame + 1);
    ProbeVariant* variant = Probe(VeriviGame::BLACK_AND_WHITE);
    EXPECT_EQ(game->currentGameMode, game->offlineGameMode);
    EXPECT_EQ(variant->initFrame, bar->steps[2].frame);
    EXPECT_EQ(bar->steps[3].frame, bar->steps[2].frame);
}

TEST_F(Loaders, FreeStyleLaunchSetsThePuckCountBeforeTheVariantsTarget) {
    Launch([this] { game->StartOfflineFreeStyleGame(5); });
    RunFor(1.0);

    ProbeVariant* variant = Probe(VeriviGame::FREE_STYLE);
    EXPECT_EQ(game->currentVeriviGame, variant);
    EXPECT_EQ(game->coinCount, 5);
    EXPECT_EQ(variant->modeSelects, 1);
    EXPECT_EQ(variant->coinCountAtModeSelect, 5);
    EXPECT_EQ(game->currentGameMode, game->offlineGameMode);
    // Only the variant launched had its target set.
    EXPECT_EQ(Probe(VeriviGame::CRICKET_STYLE)->modeSelects, 0);
}

// ---- Entry fee ----

struct FeeCase {
    const char* name;
    bool charged;
    std::function<void(GameManager&)> launch;
};

using EntryFee = FlowWorld;

TEST_F(EntryFee, TakenOnlyForMatchesThatLookOnline) {
    RoomMode* room = nullptr;
    const std::vector<FeeCase> cases = {
        {"same phone", false, [](GameManager& g) { g.StartOfflineGame(); }},
        {"plain computer", false, [](GameManager& g) { g.StartOfflineAIGame(); }},
        {"computer shown online", true,
         [](GameManager& g) {
             g.offlineAIGameMode->SetForFakeOnlineMode();
             g.StartOfflineAIGame();
         }},
        {"computer free style shown online", true,
         [](GameManager& g) {
             g.offlineAIGameMode->SetForFakeOnlineMode();
             g.StartOfflineAIFreeStyleGame(5);
         }},
        {"realtime room", true,
         [](GameManager& g) {
             g.SetOnlineGameType(VeriviGame::CRICKET);
             g.StartGame();
         }},
    };
    for (const FeeCase& c : cases) {
        SCOPED_TRACE(c.name);
        Build(AllProbes());
        room = game->gameObject()->AddComponent<RoomMode>();
        game->onlineGameMode = room;
        Launch([&] { c.launch(*game); });
        RunFor(2.0);
        ASSERT_NE(game->currentGameMode, nullptr);
        EXPECT_EQ(data->revaroPlayerData.coins, c.charged ? START_COINS - ENTRY_COINS : START_COINS);
    }
    EXPECT_EQ(room->starts, 1);
}

TEST_F(Loaders, ComputerMatchWithoutARoomStartsNothingAndCostsNothing) {
    Build(AllProbes());
    // A launch without records: no room can be selected.
    data->gameObject()->SetActive(false);
    DataManager::Instance.reset();
    game->offlineAIGameMode->SetForFakeOnlineMode();
    Launch([this] { game->StartOfflineAIGame(); });
    RunFor(2.0);

    EXPECT_EQ(game->currentGameMode, nullptr);
    EXPECT_EQ(Probe(VeriviGame::BLACK_AND_WHITE)->inits, 0);
    EXPECT_EQ(data->revaroPlayerData.coins, START_COINS);
    // The bar still closes after the settle.
    EXPECT_EQ(bar->Percents(), (std::vector<int>{10, 50, 70, 100}));
}

// ---- Match data ----

using MatchData = FlowWorld;

TEST_F(MatchData, PointsListHoldsOneTwoThreeInTurnForEachPuck) {
    for (int count : {9, 7, 0}) {
        SCOPED_TRACE(count);
        game->coinCount = count;
        std::vector<int> points = game->GetRandomPointsList();
        EXPECT_EQ(&game->GetRandomPointsList(), &game->pointsList);
        ASSERT_EQ(points.size(), static_cast<std::size_t>(count));
        for (int value : {1, 2, 3})
            EXPECT_EQ(std::count(points.begin(), points.end(), value), (count + 3 - value) / 3) << value;
    }
}

// The bot leaving ends only an online-looking bot match in play: the turn closes as game over.
TEST_F(MatchData, BotLeavingEndsOnlyAnOnlineLookingBotMatchInPlay) {
    struct Case {
        const char* name;
        bool looksOnline;
        GameState state;
        bool ends;
    };
    for (const Case& c : {Case{"shown online, in play", true, GameState::GAMEPLAY, true},
                          Case{"plain bot", false, GameState::GAMEPLAY, false},
                          Case{"matchmaking", true, GameState::MATCHMAKING, false}}) {
        SCOPED_TRACE(c.name);
        Build(AllProbes());
        if (c.looksOnline) game->offlineAIGameMode->SetForFakeOnlineMode();
        Launch([this] { game->StartOfflineAIGame(); });
        RunFor(1.0);
        ProbeVariant* variant = Probe(VeriviGame::BLACK_AND_WHITE);
        ASSERT_EQ(game->currentGameMode, game->offlineAIGameMode);
        game->gameState = c.state;
        variant->nextTurnData.isGameOver = false;
        game->ForceWinForAI();
        EXPECT_EQ(variant->turnEnds, c.ends ? 1 : 0);
        EXPECT_EQ(variant->nextTurnData.isGameOver, c.ends);
    }
}

TEST_F(MatchData, ResetForgetsTheMatchButKeepsTheObjects) {
    game->SetOnlineGameType(VeriviGame::CRICKET);
    game->gameState = GameState::GAMEPLAY;
    game->coinCount = 9;
    game->Reset();
    EXPECT_EQ(game->gameState, GameState::NONE);
    EXPECT_EQ(game->coinCount, 0);
    EXPECT_EQ(game->currentVeriviGame, nullptr);
    EXPECT_EQ(game->currentGameMode, nullptr);
    EXPECT_NE(game->cricketVeriviGame, nullptr);
    EXPECT_NE(game->offlineGameMode, nullptr);
}

}  // namespace
