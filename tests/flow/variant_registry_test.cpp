/*
 * Checks how table rows become the game manager's rule variants and modes, and how a developer
 * launch uses or refuses them. Most tests run in FlowWorld, where Build makes a fresh manager from
 * the given probe rows and Probe reads a variant back from its field. One test swaps those empty
 * scenes for the real ones and the built-in table, and the last asks the refusal check directly,
 * with no app running.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "board/match/PlayerTeam.h"
#include "core/VeriviGame.h"
#include "flow/GameManager.h"
#include "rules/OfflineAIGameMode.h"
#include "rules/OfflineGameMode.h"
#include "scenes/DeveloperMatch.h"
#include "scenes/GameScenes.h"
#include "tests/flow/support/FlowWorld.h"

namespace {

using namespace FlowTesting;

using Registry = FlowWorld;

// The same five values as FlowWorld::AllProbes, so after Build(AllProbes()) Probe(v) finds an
// object for every entry.
constexpr VeriviGame kAll[] = {VeriviGame::BLACK_AND_WHITE, VeriviGame::DISC_POOL, VeriviGame::FREE_STYLE,
                               VeriviGame::CRICKET, VeriviGame::CRICKET_STYLE};

TEST_F(Registry, EachRowFillsItsOwnFieldAndTheModesAreMadeOnce) {
    ProbeVariant* pool = nullptr;
    // Build throws away the world SetUp made, so pointers into the manager have to be fetched
    // after it. Rows for two variants must leave the other three fields null.
    Build({ProbeRow(VeriviGame::DISC_POOL), ProbeRow(VeriviGame::CRICKET)});
    pool = Probe(VeriviGame::DISC_POOL);
    ASSERT_NE(pool, nullptr);
    EXPECT_EQ(pool->veriviGame, VeriviGame::DISC_POOL);
    EXPECT_NE(Probe(VeriviGame::CRICKET), nullptr);
    EXPECT_EQ(game->blackAndWhiteVeriviGame, nullptr);
    EXPECT_EQ(game->freeStyleVeriviGame, nullptr);
    EXPECT_EQ(game->cricketStyleVeriviGame, nullptr);
    ASSERT_NE(dynamic_cast<OfflineGameMode*>(game->offlineGameMode), nullptr);
    EXPECT_EQ(game->offlineGameMode->gameMode, GameMode::OFFLINE);
    ASSERT_NE(game->offlineAIGameMode, nullptr);
    EXPECT_EQ(game->offlineAIGameMode->gameObject(), game->gameObject());

    // A second registration on the same manager (a second row for a value, or a repeat) keeps what
    // the flow already points at.
    Scenes::RegisterMatchObjects(*game->gameObject()->GetComponent<Scenes::MatchObjects>(), *game,
                                 {ProbeRow(VeriviGame::DISC_POOL), ProbeRow(VeriviGame::FREE_STYLE)});
    // DISC_POOL already had its object and keeps the same pointer, while FREE_STYLE was empty and
    // gets filled. The mode count of 1 shows that registering again adds no second
    // OfflineGameMode.
    EXPECT_EQ(Probe(VeriviGame::DISC_POOL), pool);
    EXPECT_NE(Probe(VeriviGame::FREE_STYLE), nullptr);
    EXPECT_EQ(game->gameObject()->GetComponents<OfflineGameMode>().size(), 1u);
}

TEST_F(Registry, OnlineChoiceReachesTheRegisteredVariantAndKeepsItForAnUnknownValue) {
    Build({ProbeRow(VeriviGame::DISC_POOL)});
    ProbeVariant* pool = Probe(VeriviGame::DISC_POOL);
    // Starting from 4 makes the reset to 0 visible when the variant is chosen.
    pool->numberOfMatchesPlayed = 4;
    game->SetOnlineGameType(VeriviGame::DISC_POOL);
    EXPECT_EQ(game->currentVeriviGame, pool);
    EXPECT_EQ(pool->numberOfMatchesPlayed, 0);
    // 99 lies outside the enum and leaves the choice alone. CRICKET below is a real value without
    // a row here, so it clears the choice instead.
    game->SetOnlineGameType(static_cast<VeriviGame>(99));
    EXPECT_EQ(game->currentVeriviGame, pool);
    // A value this program has no rules for leaves no variant chosen.
    game->SetOnlineGameType(VeriviGame::CRICKET);
    EXPECT_EQ(game->currentVeriviGame, nullptr);
}

// The manager calls the modes' and variants' own members through the registry's routes: the
// menus' load sends the mode home, and a forced loss ends the match with the other side.
TEST_F(Registry, RoutesTheManagersRuleCallsToTheModes) {
    // Two null entries are enough to make the list non-empty, so finding it empty after the menu
    // scene loads proves that the mode's own clean-up ran.
    game->currentGameMode = game->offlineGameMode;
    game->offlineGameMode->players = {nullptr, nullptr};
    Launch([this] { Engine::SceneManager::LoadSceneAsync(std::string(Constants::SCENE_UI)); });
    app->Step(3);
    EXPECT_TRUE(game->offlineGameMode->players.empty());

    // Records the winner and does nothing else, so the match state stays as the test sets it
    // between calls.
    struct EndingMode : BaseGameMode {
        PlayerTeam* winner = nullptr;
        void EndGame(PlayerTeam* w) override { winner = w; }
    };
    auto* mode = game->gameObject()->AddComponent<EndingMode>();
    PlayerTeam mine, theirs;
    mode->teams = {&mine, &theirs};
    mode->myTeam = &mine;
    game->currentGameMode = mode;
    game->gameState = GameState::MATCHMAKING;
    // During MATCHMAKING both forced endings must be ignored, which leaves the winner null.
    game->ForceWin();
    game->ForceLost();
    EXPECT_EQ(mode->winner, nullptr);
    game->gameState = GameState::GAMEPLAY;
    // myTeam is mine, so a forced loss names theirs. The state is still GAMEPLAY afterwards, so
    // the forced win gets through too and overwrites the winner with mine.
    game->ForceLost();
    EXPECT_EQ(mode->winner, &theirs);
    game->ForceWin();
    EXPECT_EQ(mode->winner, &mine);
}

// The real scenes make the shared objects from the built-in table, whichever loads first, and keep
// them for the run.
TEST_F(Registry, EitherRealSceneMakesTheSharedObjectsFromTheBuiltInTable) {
    for (const std::string& first : {std::string(Constants::SCENE_GAME_PLAY), std::string(Constants::SCENE_UI)}) {
        SCOPED_TRACE(first);
        // Both passes must look like a new process. The instances and the kept-alive names are
        // static and outlive the app, so they are cleared by hand before the next app is made.
        app.reset();
        GameManager::Instance.reset();
        LoadingPercentage::Instance.reset();
        DDOL::objs().clear();
        app = std::make_unique<Testing::TestApp>();
        Scenes::RegisterAll();
        app->StepWith([&] { Engine::SceneManager::LoadSceneAsync(first); });
        app->Step(2);
        GameManager* made = GameManager::Instance.get();
        ASSERT_NE(made, nullptr);
        ASSERT_NE(made->offlineGameMode, nullptr);
        ASSERT_NE(made->offlineAIGameMode, nullptr);
        EXPECT_TRUE(LoadingPercentage::Instance);
        std::vector<VeriviGame> built;
        for (const Scenes::VariantRow& row : Scenes::BuiltInVariants()) built.push_back(row.type);
        // A field must be filled exactly when the table has a row for its variant, so the
        // expectation follows the table as rows are added or removed.
        for (VeriviGame v : kAll) {
            const bool inTable = std::find(built.begin(), built.end(), v) != built.end();
            EXPECT_EQ(Scenes::VariantField(*made, v) != nullptr, inTable) << VeriviGameName(v);
        }
        // Loading the other scene second must find the manager already there: the same pointer
        // means it was neither destroyed nor replaced.
        const std::string other =
            first == Constants::SCENE_UI ? std::string(Constants::SCENE_GAME_PLAY) : std::string(Constants::SCENE_UI);
        app->StepWith([&] { Engine::SceneManager::LoadSceneAsync(other); });
        app->Step(2);
        EXPECT_EQ(GameManager::Instance.get(), made);
    }
}

// ---- The developer launch ----

using DeveloperLaunch = FlowWorld;

TEST_F(DeveloperLaunch, StartsASamePhoneMatchOfEachVariant) {
    for (VeriviGame v : kAll) {
        SCOPED_TRACE(std::string(VeriviGameName(v)));
        Build(AllProbes());
        // 3 is neither of the counts expected below, so the launch itself must have set 5 for
        // FREE_STYLE or 9 for the rest.
        game->coinCount = 3;
        std::optional<std::string> refused;
        Launch([&] { refused = Scenes::StartDeveloperMatch(VeriviGameName(v)); });
        ASSERT_FALSE(refused.has_value()) << *refused;
        RunFor(1.0);
        EXPECT_EQ(game->currentVeriviGame, Probe(v));
        EXPECT_EQ(game->currentGameMode, game->offlineGameMode);
        EXPECT_EQ(Probe(v)->inits, 1);
        EXPECT_TRUE(game->isOfflineGame);
        EXPECT_EQ(game->coinCount, v == VeriviGame::FREE_STYLE ? 5 : 9);
        // The leading 10 is what RecordingBar notes for StartLoadAnimation, and the others are
        // SetProgress calls. An exact match also rules out a second load or a repeated step.
        EXPECT_EQ(bar->Percents(), (std::vector<int>{10, 50, 60, 100}));
    }
}

TEST_F(DeveloperLaunch, RefusesAnUnknownNameAndAVariantThisProgramLacks) {
    Build({ProbeRow(VeriviGame::BLACK_AND_WHITE)});
    struct Case {
        const char* name;
        const char* says;
    };
    // Names are case-sensitive: "cricket" is unknown, while "CRICKET" is known but has no row in
    // this world, so it gets a different message. Only the start of the message is compared, which
    // lets the empty name leave out the list of variants.
    for (const Case& c : {Case{"cricket", "'cricket' is not a rule variant; use one of BLACK_AND_WHITE, DISC_POOL, "
                                          "FREE_STYLE, CRICKET, CRICKET_STYLE"},
                          Case{"", "'' is not a rule variant"}, Case{"CRICKET", "this build has no CRICKET rules"}}) {
        SCOPED_TRACE(c.name);
        std::optional<std::string> refused;
        Launch([&] { refused = Scenes::StartDeveloperMatch(c.name); });
        ASSERT_TRUE(refused.has_value());
        EXPECT_EQ(refused->rfind(c.says, 0), 0u) << *refused;
        // Half a second more would expose a launch that was refused but still started something
        // later.
        RunFor(0.5);
        EXPECT_EQ(game->currentVeriviGame, nullptr);
        EXPECT_EQ(game->currentGameMode, nullptr);
        EXPECT_TRUE(bar->steps.empty());
    }
}

// The check made before a window opens answers from the built-in table alone.
TEST(DeveloperLaunchCheck, RefusesExactlyTheNamesWithoutABuiltInVariant) {
    std::vector<VeriviGame> built;
    for (const Scenes::VariantRow& row : Scenes::BuiltInVariants()) built.push_back(row.type);
    for (VeriviGame v : kAll) {
        const std::string name(VeriviGameName(v));
        // An empty result means the name may launch, so a refusal is expected exactly for variants
        // missing from the table.
        const std::optional<std::string> refused = Scenes::DeveloperMatchRefusal(name);
        const bool inTable = std::find(built.begin(), built.end(), v) != built.end();
        EXPECT_EQ(refused.has_value(), !inTable) << name;
        if (refused) {
            EXPECT_EQ(*refused, "this build has no " + name + " rules");
        }
    }
    // "Cricket" differs from a valid name only in case and must be reported as unknown, not as a
    // variant the build lacks.
    const std::optional<std::string> unknown = Scenes::DeveloperMatchRefusal("Cricket");
    ASSERT_TRUE(unknown.has_value());
    EXPECT_EQ(unknown->rfind("'Cricket' is not a rule variant", 0), 0u);
}

}  // namespace
