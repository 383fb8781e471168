#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>
#include <vector>

#include "ai/AIAssetLoader.h"
#include "ai/behaviour/AIBehaviour.h"
#include "ai/behaviour/BaseBehaviourProfile.h"
#include "ai/behaviour/LeaveMatchBehaviour.h"
#include "board/match/PlayerTeam.h"
#include "board/player/ActionHandler.h"
#include "board/player/Striker.h"
#include "board/table/Coin.h"
#include "board/table/Verivi.h"
#include "board/table/VeriviHole.h"
#include "board/views/GameOverView.h"
#include "board/views/GameplayUIManager.h"
#include "engine/math/Random.h"
#include "tests/ai/support/BotRig.h"
#include "tests/ai/support/ComputerMatch.h"
#include "tests/support/ScriptedInput.h"

namespace {

using namespace Kovra::Verivi;
using AiTesting::ComputerMatch;

// The shipped quit rule: the person has fewer than 3 coins left and the bot more than 5.
std::shared_ptr<LeaveMatchBehaviour> ShippedRule() {
    auto rule = AIAssetLoader::Shared().Load<LeaveMatchBehaviour>("ai/behaviours/leavematch.json");
    EXPECT_NE(rule, nullptr) << AIAssetLoader::Shared().lastError();
    return rule;
}

// `count` coins of the side's colour taken off the board and credited to it, as earlier turns
// would have: the pocket drops them from the board's list and the turn end adds them to the side.
void Credit(BasePlayer& player, int count) {
    std::vector<Coin*> own;
    for (const Engine::Ref<Coin>& coin : Verivi::Instance->coins)
        if (coin && coin->type == player.team->coinType) own.push_back(coin.get());
    ASSERT_GE(static_cast<int>(own.size()), count);
    for (int i = 0; i < count; ++i) {
        std::erase(Verivi::Instance->coins, own[static_cast<std::size_t>(i)]);
        player.AddCoin(own[static_cast<std::size_t>(i)]);
    }
}

const GameOverView* GameOver() { return GameplayUIManager::Instance->gameOverView.get(); }

// Steps to the person's aim, the computer's turns run out on the way.
void ToThePersonsAim(Testing::TestApp& app, ComputerMatch& match) {
    for (int turn = 0; turn < 4; ++turn) {
        ASSERT_TRUE(match.WaitForAim(30.0));
        if (match.current() == match.person()) return;
        app.StepWith([&] { match.current()->OnTimeOver(); });
    }
    FAIL() << "the person's turn never opened";
}

// The quit test on the counts the variant reports, the dropping coin counted for its side, and
// the match ended for the person by it only when the match looks online.
TEST(LeaveMatch, TheQuitTestEndsAnOnlineLookingMatchForThePersonOnTheCountsOfNineASide) {
    enum class Drop { PersonsColour, BotsColour, King };
    struct Case {
        const char* what;
        bool online;
        int personHas;
        int botHas;
        Drop drop;
        bool ends;
    };
    const Case cases[] = {
        {"the person's seventh coin drops: two left", true, 6, 0, Drop::PersonsColour, true},
        {"the bot's coin drops: the person still has three left", true, 6, 0, Drop::BotsColour, false},
        {"the king counts for neither side", true, 7, 3, Drop::King, true},
        {"the bot's drop leaves it only five", true, 7, 3, Drop::BotsColour, false},
        {"a plain match never ends so", false, 8, 0, Drop::PersonsColour, false},
    };
    auto rule = ShippedRule();
    ASSERT_NE(rule, nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Engine::Random::InitState(11);
        Testing::TestApp app;
        ComputerMatch match(app);
        match.Launch();
        ASSERT_NO_FATAL_FAILURE(ToThePersonsAim(app, match));
        if (c.online) match.LookOnline();
        ASSERT_EQ(match.scene().manager().IsFakeOnlineGame(), c.online);
        BasePlayer* person = match.person();
        AIPlayer* bot = match.bot();
        ASSERT_NO_FATAL_FAILURE(Credit(*person, c.personHas));
        ASSERT_NO_FATAL_FAILURE(Credit(*bot, c.botHas));
        const CoinType dropped = c.drop == Drop::PersonsColour ? person->team->coinType
                                 : c.drop == Drop::BotsColour  ? bot->team->coinType
                                                               : CoinType::KING;
        app.StepWith([&] { rule->CheckIfAICanLeaveTheMatch(dropped); });
        app.StepSeconds(BaseGameMode::WINNER_DISPLAY_DELAY + BaseGameMode::GAME_OVER_DELAY + 0.5);
        EXPECT_EQ(match.scene().manager().gameState, c.ends ? GameState::NONE : GameState::GAMEPLAY);
        EXPECT_EQ(GameOver()->isShown, c.ends);
        if (c.ends) {
            EXPECT_EQ(GameOver()->winnerTeam, person->team) << "the person wins";
        }
    }
}

// The shipped profiles' draws, scripted to the strength's last behaviour: leave-match.
class ScriptedProfile {
public:
    explicit ScriptedProfile(BaseBehaviourProfile& profile)
        : profile_(profile), random_(AiTesting::SeedGiving({0, 100})) {
        profile_.SetRandomSource(random_);
    }
    ~ScriptedProfile() { profile_.SetRandomSource(Engine::Random::Gameplay()); }
    ScriptedProfile(const ScriptedProfile&) = delete;
    ScriptedProfile& operator=(const ScriptedProfile&) = delete;

private:
    BaseBehaviourProfile& profile_;
    Engine::RandomSource random_;
};

// An online-looking match whose bot drew leave-match on its turn. The person, two coins short of
// clearing the board, pockets one while the shot still rolls: the match ends there, once, for the
// person, and nothing plays on.
TEST(LeaveMatch, ThePersonsPocketMidShotEndsTheMatchOnceForThePerson) {
    Engine::Random::InitState(23);
    Testing::TestApp app;
    ComputerMatch match(app);
    Testing::ScriptedInput input;
    match.Launch();
    ASSERT_NO_FATAL_FAILURE(ToThePersonsAim(app, match));
    match.LookOnline();
    AIPlayer* bot = match.bot();
    BasePlayer* person = match.person();
    auto* behaviour = dynamic_cast<AIBehaviour*>(bot->aiBehaviour.get());
    ASSERT_NE(behaviour, nullptr);
    ASSERT_NE(behaviour->Profile(), nullptr);
    ASSERT_EQ(behaviour->Profile()->profileBehaviours.back().behaviourOfAI->name, "ai/behaviours/leavematch.json");
    ScriptedProfile scripted(*behaviour->Profile());

    // The person lets the turn run out; the bot's turn draws leave-match and plays its shot.
    app.StepWith([&] { person->OnTimeOver(); });
    ASSERT_TRUE(app.StepUntil([&] { return static_cast<bool>(behaviour->actionForBehaviour); }, 60 * 10))
        << "the bot never drew leave-match";
    const ActionHandler* botHandler = bot->actionHandler.get();
    ASSERT_TRUE(app.StepUntil([&] { return botHandler->currentAction.get() == botHandler->strikerPowerAction.get(); },
                              60 * 15))
        << "the bot never released";
    ASSERT_TRUE(app.StepUntil([&] { return botHandler->currentAction.get() != botHandler->strikerPowerAction.get(); },
                              60 * 30));
    // A coin of its colour would give the bot another go, which is let run out.
    ASSERT_NO_FATAL_FAILURE(ToThePersonsAim(app, match));
    ASSERT_EQ(match.scene().manager().gameState, GameState::GAMEPLAY) << "the bot's own shot ended nothing";
    BaseVeriviGame* game = BaseVeriviGame::Running();
    ASSERT_LE(game->GetCoinCount(bot->team), 3);
    ASSERT_NO_FATAL_FAILURE(Credit(*person, 6 - game->GetCoinCount(person->team)));

    match.PersonShoots(input);
    const ActionHandler* handler = person->actionHandler.get();
    ASSERT_EQ(handler->currentAction.get(), handler->strikerPowerAction.get()) << "the person's release did not shoot";
    // One of the person's coins rolls into a pocket.
    const auto rollsIn = std::find_if(Verivi::Instance->coins.begin(), Verivi::Instance->coins.end(),
                                      [&](const Engine::Ref<Coin>& c) { return c && c->type == person->team->coinType; });
    ASSERT_NE(rollsIn, Verivi::Instance->coins.end());
    Coin* coin = rollsIn->get();
    coin->transform()->setPosition(Verivi::Instance->holes[0]->colliderPositionOfVeriviHole);
    bool rolling = false;
    ASSERT_TRUE(app.StepUntil(
        [&] {
            if (match.scene().manager().gameState != GameState::GAMEPLAY) return true;
            rolling = handler->currentAction.get() == handler->strikerPowerAction.get();
            return false;
        },
        60 * 10))
        << "the pocket never ended the match";
    EXPECT_TRUE(rolling) << "the match ended while the shot was under way";

    // Nothing plays on: no turn opens, no timer runs, nobody aims or shoots again.
    const OfflineAIGameMode* mode = match.mode();
    bool playedOn = false;
    for (int frame = 0; frame < 60 * 20; ++frame) {
        app.Step();
        for (const BasePlayer* player : mode->players) {
            const ActionHandler* h = player->actionHandler.get();
            playedOn |= h->currentAction.get() != h->nullAction.get();
        }
        playedOn |= mode->IsTimerRunning() || mode->currentPlayer.get() != person;
    }
    EXPECT_FALSE(playedOn);
    EXPECT_EQ(match.scene().manager().gameState, GameState::NONE);
    ASSERT_TRUE(GameOver()->isShown);
    EXPECT_EQ(GameOver()->winnerTeam, person->team);
    // The shot's turn was closed once: its coins credited once.
    const std::vector<Coin*>& credited = person->team->coins;
    EXPECT_EQ(std::set<Coin*>(credited.begin(), credited.end()).size(), credited.size());
    EXPECT_GE(credited.size(), 7u);
}

}  // namespace
