#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <utility>
#include <vector>

#include "ai/AIChat.h"
#include "board/match/PlayerTeam.h"
#include "board/player/ActionHandler.h"
#include "board/table/Coin.h"
#include "board/table/PhysicsBody.h"
#include "board/table/Verivi.h"
#include "board/table/VeriviHole.h"
#include "engine/object/GameObject.h"
#include "tests/ai/chat/support/ChatRig.h"
#include "tests/ai/support/ComputerMatch.h"
#include "tests/ai/support/PersonShot.h"
#include "tests/support/ScriptedInput.h"

namespace {

using namespace Kovra::Verivi;
using AiTesting::ComputerMatch;
using AiTesting::PersonShoots;
using ChatTesting::GameTime;
using ChatTesting::Listening;
using ChatTesting::RecordingPanel;
using Engine::Vector3;
using Testing::OnePhoneMatch;

// While the person's shot runs, one of the person's coins is laid in a pocket's mouth, where the
// pocket takes it as in play: the shot drops it.
Coin* DropOwnCoinDuringTheShot(const BasePlayer& person) {
    Verivi& board = *Verivi::Instance;
    for (const Engine::Ref<Coin>& ref : board.coins) {
        Coin* coin = ref.get();
        if (coin == nullptr || coin->type != person.team->coinType || !coin->gameObject()->activeSelf()) continue;
        coin->transform()->setPosition(board.holes[2]->colliderPositionOfVeriviHole);
        if (auto* body = coin->GetComponent<kovra::Verivi2D::Physics::PhysicsBody>()) body->rigidbody.ResetToDefault();
        return coin;
    }
    return nullptr;
}

bool Aiming(const BasePlayer& player) {
    const ActionHandler* handler = player.actionHandler.get();
    return handler != nullptr && handler->currentAction && handler->currentAction.get() == handler->strikerAimAction.get();
}

bool Holds(const std::vector<int>& ids, int id) { return std::find(ids.begin(), ids.end(), id) != ids.end(); }

// A match against the computer presented as an online one, as the game builds it; the chances set
// so that the two reactions under test always answer and nothing else speaks. The side panel's
// speech bubble is not built yet, so the bot's panel records what it is asked to show.
TEST(ChatInAMatch, ThePersonsPocketDrawsAReplyOneDelayLaterAndAMessageDuringTheBotsShotWaitsForItsTurnEnd) {
    Testing::TestApp app;
    ComputerMatch match(app);
    Testing::ScriptedInput input;
    match.Launch();
    ASSERT_TRUE(match.WaitForAim()) << "the first turn never opened";
    match.mode()->SetForFakeOnlineMode();
    ASSERT_TRUE(match.scene().manager().IsFakeOnlineGame());
    AIPlayer* bot = match.bot();
    BasePlayer* person = match.person();
    ASSERT_NE(bot, nullptr);
    ASSERT_NE(person, nullptr);
    auto* chat = dynamic_cast<AIChat*>(bot->aiChat.get());
    ASSERT_NE(chat, nullptr) << "the template's chat";
    EXPECT_EQ(chat->myPlayer.get(), bot);
    const Engine::Vector2 waitRange = chat->waitRange;
    ASSERT_GT(waitRange.y, 0.0f) << "the authored delay";
    ASSERT_FALSE(chat->opponentPuckPocketMessages.empty());
    ASSERT_FALSE(chat->opponentMessageMessages.empty());
    for (float* chance : {&chat->opponentPuckPocketPossibility, &chat->opponentMyPuckPocketPossibility,
                          &chat->opponentFoulPocketPossibility, &chat->opponentMessagePossibility,
                          &chat->myFoulPocketPossibility, &chat->myPuckPocketPossibility})
        *chance = -1;
    auto* panel = bot->team->view->gameObject()->AddComponent<RecordingPanel>();
    bot->team->view = panel;

    // The bot speaks only once it has ended a turn.
    if (match.current() == person) {
        PersonShoots(app, input, *person);
        ASSERT_TRUE(app.StepUntil([&] { return match.current() == bot; }, 60 * 40)) << "the turn never passed";
    }
    ASSERT_TRUE(app.StepUntil([&] { return match.current() == person && chat->CanSendMessage(); }, 60 * 60))
        << "the bot's turns never ended";
    ASSERT_TRUE(match.WaitForAim(30.0));
    chat->opponentPuckPocketPossibility = 100;
    chat->opponentMessagePossibility = 100;

    double raised = -1;
    const Listening listening(AIChat::onOpponentPuckPocket, [&] { raised = GameTime(); });
    PersonShoots(app, input, *person);
    ASSERT_EQ(person->actionHandler->currentAction.get(), person->actionHandler->strikerPowerAction.get()) << "not released";
    ASSERT_NE(DropOwnCoinDuringTheShot(*person), nullptr);
    ASSERT_TRUE(app.StepUntil([&] { return raised >= 0; }, 60 * 30)) << "the turn end raised nothing";
    ASSERT_TRUE(app.StepUntil([&] { return !panel->shown.empty(); }, 60 * 5)) << "no reply";
    ASSERT_EQ(panel->shown.size(), 1u);
    EXPECT_EQ(panel->shown[0].slot, 0);
    EXPECT_TRUE(Holds(chat->opponentPuckPocketMessages, panel->shown[0].id)) << panel->shown[0].id;
    EXPECT_GE(panel->shown[0].at - raised, waitRange.x - 1e-6);
    EXPECT_LE(panel->shown[0].at - raised, waitRange.y + 1.0 / 30.0);

    chat->opponentPuckPocketPossibility = -1;

    // The person plays on until the bot takes its shot; then the person sends a message. A bot
    // that pocketed its own coin shoots again at once and may cut the reply's delay (the reply is
    // then dropped): the next of its shots is taken.
    const auto reachBotShot = [&] {
        for (int frame = 0; frame < 60 * 120; ++frame) {
            if (match.current() == bot && !chat->CanSendMessage()) return true;
            if (match.current() == person && Aiming(*person)) {
                PersonShoots(app, input, *person);
            } else {
                app.Step();
            }
        }
        return false;
    };
    bool replied = false;
    for (int attempt = 0; attempt < 4 && !replied; ++attempt) {
        ASSERT_TRUE(reachBotShot()) << "the bot never took its shot";
        const std::size_t before = panel->shown.size();
        AIChat::RaiseOnOpponentMessage();
        ASSERT_TRUE(app.StepUntil([&] { return chat->CanSendMessage(); }, 60 * 40)) << "the bot's turn never ended";
        const double turnOver = GameTime();
        EXPECT_EQ(panel->shown.size(), before) << "shown while the bot was shooting";
        app.StepUntil([&] { return panel->shown.size() > before || !chat->CanSendMessage(); }, 60 * 5);
        if (panel->shown.size() == before) continue;
        const RecordingPanel::Shown& reply = panel->shown.back();
        EXPECT_EQ(reply.slot, 0);
        EXPECT_TRUE(Holds(chat->opponentMessageMessages, reply.id)) << reply.id;
        EXPECT_GE(reply.at - turnOver, waitRange.x - 1.0 / 30.0);
        EXPECT_LE(reply.at - turnOver, waitRange.y + 1.0 / 30.0);
        replied = true;
    }
    EXPECT_TRUE(replied);
}

TEST(ChatInAMatch, APlainMatchAgainstTheComputerRaisesNothingWhenThePersonPockets) {
    Testing::TestApp app;
    ComputerMatch match(app);
    Testing::ScriptedInput input;
    match.Launch();
    ASSERT_TRUE(match.WaitForAim());
    ASSERT_FALSE(match.scene().manager().IsOnlineGame());
    int raised = 0;
    const Listening listening(AIChat::onOpponentPuckPocket, [&] { ++raised; });
    if (match.current() != match.person()) {
        ASSERT_TRUE(app.StepUntil([&] { return match.current() == match.person(); }, 60 * 60));
        ASSERT_TRUE(match.WaitForAim(30.0));
    }
    BasePlayer* person = match.person();
    const auto handler = person->actionHandler.get();
    PersonShoots(app, input, *person);
    const Coin* dropped = DropOwnCoinDuringTheShot(*person);
    ASSERT_NE(dropped, nullptr);
    ASSERT_TRUE(app.StepUntil([&] { return handler->currentAction.get() != handler->strikerPowerAction.get(); }, 60 * 30));
    app.StepSeconds(1.0);
    EXPECT_FALSE(dropped->gameObject()->activeSelf()) << "the shot dropped the coin";
    EXPECT_EQ(raised, 0);
}

}  // namespace
