/*
 * Plays the chat through the real match screen by tapping its widgets, and checks where a sent id
 * goes in each kind of match. The button opens the panel, and a tapped row shows the bubble in the
 * player's own panel 0. From there the send either raises AIChat::onOpponentMessage, which the bot
 * answers in panel 1, or leaves as an RPC through the room client. A match must be running before
 * it is made to look online or turned into a room match, and the screen is then shown again,
 * because that is what builds the chat for the new kind.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <variant>
#include <vector>

#include "ai/AIChat.h"
#include "board/player/OfflinePlayer.h"
#include "core/DataManager.h"
#include "engine/prefs/PlayerPrefs.h"
#include "hud/chat/ChatData.h"
#include "platform/rooms/IRoomClient.h"
#include "rules/BaseGameMode.h"
#include "tests/ai/chat/support/ChatRig.h"
#include "tests/hud/chat/support/ChatMatch.h"
#include "tests/online/support/RecordingRoomClient.h"

namespace {

using namespace Kovra::Verivi;
using ChatTesting::ChatButton;
using ChatTesting::ChatPanel;
using ChatTesting::Panel;
using ChatTesting::Shown;

// Compares the current action with the handler's own aim action by address. A null player, a
// missing handler or no current action counts as not aiming, so this can be polled while turns
// change.
bool Aiming(const BasePlayer* player) {
    const ActionHandler* handler = player != nullptr ? player->actionHandler.get() : nullptr;
    return handler != nullptr && handler->currentAction && handler->currentAction.get() == handler->strikerAimAction.get();
}

TEST(ChatButton, ShowsOnlyInAMatchThatLooksOnline) {
    const struct {
        const char* name;
        int kind;  // 0 two people on one phone, 1 the computer, 2 the computer presented as online
    } cases[] = {{"one phone", 0}, {"computer", 1}, {"computer shown online", 2}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Testing::TestApp app;
        ChatTesting::ChatMatch chat(app);
        if (c.kind == 0) {
            // Starts only the scene beneath the computer match, which gives two people on one
            // phone.
            chat.match().scene().Launch();
        } else {
            chat.match().Launch();
        }
        ASSERT_TRUE(chat.match().WaitForAim());
        if (c.kind == 2) chat.LookOnline();
        // Shown is false for a null component, so without this check a missing button would pass
        // as a hidden one.
        ASSERT_NE(ChatButton(), nullptr);
        EXPECT_EQ(Shown(ChatButton()), c.kind == 2);
        // The panel is built only for a match that looks online; it hides after its layout pass.
        EXPECT_EQ(ChatPanel()->chatInfos.empty(), c.kind != 2);
        EXPECT_FALSE(Shown(ChatPanel()));
    }
}

// The person opens the chat with the button during the aiming guide of the first matches, and
// sends the third message of the list; the bot, set to always answer, replies in its own bubble.
// A second match of the run, so the bot opens it and the person's first turn comes once the match
// looks online.
TEST(ChatInAMatchThatLooksOnline, TheButtonOpensThePanelAndAMessageReachesTheBotWhichAnswers) {
    Testing::TestApp app;
    ChatTesting::ChatMatch chat(app);
    // Both counts are set before Launch so that the match starts as a second one; the check on the
    // current player below confirms it.
    DataManager::Instance->revaroPlayerData.totalGames = 1;
    AiTesting::ComputerMatch& match = chat.match();
    match.scene().manager().blackAndWhiteVeriviGame->numberOfMatchesPlayed = 1;
    match.Launch();
    ASSERT_TRUE(match.WaitForAim());
    ASSERT_EQ(match.current(), match.bot()) << "the bot opens a second match";
    chat.LookOnline();
    ASSERT_TRUE(match.scene().manager().IsFakeOnlineGame());
    // Being the current player is not enough: the guide checked below belongs to the aiming phase,
    // so that has to have begun too.
    ASSERT_TRUE(app.StepUntil([&] { return match.current() == match.person() && Aiming(match.person()); }, 60 * 60))
        << "the person's first turn never came";
    auto* person = dynamic_cast<OfflinePlayer*>(match.person());
    ASSERT_NE(person, nullptr);
    ChatPanelView* panel = ChatPanel();
    // One row per recent message; the rows are then used by index, so their number is settled
    // before any tap.
    ASSERT_EQ(panel->chatInfos.size(), ChatData::Current()->recentMsgs.size());
    ASSERT_GE(panel->chatInfos.size(), 3u);
    ASSERT_FALSE(panel->emojiInfos.empty());
    ASSERT_TRUE(static_cast<bool>(panel->actionToCall)) << "the guide waits for the chat to open";
    EXPECT_TRUE(static_cast<bool>(person->trajAnimCoroutine)) << "the guide is under way";

    auto* bot = dynamic_cast<AIChat*>(match.bot()->aiChat.get());
    ASSERT_NE(bot, nullptr);
    // Makes the outcome certain: the bot answers a message every time, and the five chances set to
    // -1 keep a pocketed puck or a foul from making it speak in place of that answer.
    bot->opponentMessagePossibility = 100;
    for (float* chance : {&bot->opponentPuckPocketPossibility, &bot->opponentMyPuckPocketPossibility,
                          &bot->opponentFoulPocketPossibility, &bot->myFoulPocketPossibility, &bot->myPuckPocketPossibility})
        *chance = -1;
    // Checked before the send, so that a missing reply further down cannot be put down to a bot
    // not yet allowed to speak.
    ASSERT_TRUE(bot->CanSendMessage()) << "the bot has had its turn";
    int raised = 0;
    const ChatTesting::Listening listening(AIChat::onOpponentMessage, [&] { ++raised; });

    chat.Tap(ChatButton());
    EXPECT_TRUE(Shown(panel));
    EXPECT_FALSE(static_cast<bool>(panel->actionToCall)) << "the hook runs once";
    EXPECT_FALSE(static_cast<bool>(person->trajAnimCoroutine)) << "opening the chat stops the guide";
    // Tap aims at the middle of the row's screen rectangle at that moment, so the panel gets time
    // to settle first.
    app.StepSeconds(1.0);

    // Id and text are copied before the tap because the send reorders the rows: the third moves to
    // index 0 and index 2 then holds another message.
    const int sent = panel->chatInfos[2]->id;
    const std::string text = panel->chatInfos[2]->textMessage->text;
    chat.Tap(panel->chatInfos[2].get());
    PlayerMessageView* own = Panel(0)->players[0].chatView.get();
    EXPECT_TRUE(Shown(own));
    EXPECT_EQ(own->messageText->text, text);
    EXPECT_EQ(raised, 1);
    EXPECT_FALSE(ChatButton()->interactable);
    EXPECT_EQ(panel->chatInfos[0]->id, sent) << "the message sent heads the list";
    const std::string stored = Engine::PlayerPrefs::GetString(ChatData::PREFS_KEY);
    // rfind from position 0 is a test for a prefix. With id 2 the record must begin with
    // {"messages":[2, and the closing comma keeps 21 from matching.
    EXPECT_EQ(stored.rfind("{\"messages\":[" + std::to_string(sent) + ",", 0), 0u) << stored;

    PlayerMessageView* reply = Panel(1)->players[0].chatView.get();
    ASSERT_TRUE(app.StepUntil([&] { return Shown(reply); }, 60 * 10)) << "the bot did not answer";
    const std::vector<int>& answers = bot->opponentMessageMessages;
    // The bot may choose any of its answers, so the text is compared with all of them.
    // Dereferencing FindMessage relies on each of these ids being in the catalogue.
    EXPECT_TRUE(std::any_of(answers.begin(), answers.end(),
                            [&](int id) { return ChatData::Current()->FindMessage(id)->msg == reply->messageText->text; }))
        << reply->messageText->text;
    // The send disabled the button, so it has to react again before the emoji part can open the
    // panel a second time.
    EXPECT_TRUE(app.StepUntil([] { return ChatButton()->interactable; }, 60 * 10));
    EXPECT_FALSE(Shown(panel)) << "the panel closed on the send";

    // An emoji goes the same way.
    chat.Tap(ChatButton());
    app.StepSeconds(1.0);
    // Taken from the end of the list, so that finding it at index 0 afterwards shows a move across
    // the whole list.
    const int emote = panel->emojiInfos.back()->id;
    chat.Tap(panel->emojiInfos.back().get());
    EXPECT_TRUE(Shown(Panel(0)->players[0].emojiView.get()));
    EXPECT_EQ(raised, 2);
    EXPECT_EQ(panel->emojiInfos[0]->id, emote);
}

// A room match as the matchmaking turns the match into one; the room game mode itself comes with
// online play, so a mode that only says it is one stands in.
class RoomMode : public BaseGameMode {
public:
    RoomMode() { gameMode = GameMode::ONLINE; }
    // Does nothing, so the match already running is left as it is.
    void StartGame() override {}
};

TEST(ChatInARoomMatch, TheMessageGoesToTheOtherPhoneWithoutABotEventAndReceivedIdsAreLookedUp) {
    Testing::TestApp app;
    VeriviTest::RecordingRoomClient client;
    // The client is set up and bound before the match is built. Locals are destroyed in reverse
    // order, so the match goes first, then the binding, then the client it refers to.
    client.inRoom = true;
    client.room.localActor = 1;
    const Engine::Binding<Platform::Rooms::IRoomClient>::Scope bound(Platform::Rooms::IRoomClient::Instance, client);
    ChatTesting::ChatMatch chat(app);
    chat.match().Launch();
    ASSERT_TRUE(chat.match().WaitForAim());
    GameManager& manager = chat.match().scene().manager();
    auto* room = manager.gameObject()->AddComponent<RoomMode>();
    // The match starts against the computer and becomes a room match here. The mode and the type
    // must both be set before the screen is shown again, or the chat would be built for the
    // earlier kind.
    manager.onlineGameMode = room;
    manager.SetOnlineGameType(VeriviGame::BLACK_AND_WHITE);
    ASSERT_TRUE(manager.IsPureOnlineGame());
    chat.ShowScreenAgain();

    int raised = 0;
    const ChatTesting::Listening listening(AIChat::onOpponentMessage, [&] { ++raised; });
    chat.Tap(ChatButton());
    app.StepSeconds(1.0);
    const int sent = ChatPanel()->chatInfos[1]->id;
    chat.Tap(ChatPanel()->chatInfos[1].get());
    ASSERT_EQ(client.Count("Rpc 1 OnChatReceived_RPC"), 1);
    // Comparing the whole vector fixes the number of arguments and their type as well as the
    // value: exactly one 32-bit integer.
    EXPECT_EQ(client.sentArgs.back(), (std::vector<Platform::Rooms::RoomValue>{static_cast<std::int32_t>(sent)}))
        << "only the id travels";
    EXPECT_EQ(raised, 0);
    EXPECT_TRUE(Shown(Panel(0)->players[0].chatView.get()));

    // Long enough for the player's own bubble to close, which frees the button for the next tap.
    app.StepSeconds(4.0);
    chat.Tap(ChatButton());
    app.StepSeconds(1.0);
    const int emote = ChatPanel()->emojiInfos[0]->id;
    chat.Tap(ChatPanel()->emojiInfos[0].get());
    ASSERT_EQ(client.Count("Rpc 1 OnEmojiReceived_RPC"), 1);
    EXPECT_EQ(client.sentArgs.back(), (std::vector<Platform::Rooms::RoomValue>{static_cast<std::int32_t>(emote)}));
    EXPECT_EQ(raised, 0);

    // What the other phone sends: only ids this phone holds show, whatever the value.
    PlayerMessageView* theirs = Panel(1)->players[0].chatView.get();
    PlayerEmojiView* theirEmoji = Panel(1)->players[0].emojiView.get();
    // In order: a negative id, one far too large, text instead of a number, no argument, and two
    // arguments. The last is refused for its count, since 2 and 3 are each known ids.
    const std::vector<std::vector<Platform::Rooms::RoomValue>> hostile = {
        {static_cast<std::int32_t>(-1)}, {static_cast<std::int32_t>(1 << 24)}, {std::string("3")}, {},
        {static_cast<std::int32_t>(2), static_cast<std::int32_t>(3)}};
    for (const auto& args : hostile) {
        app.StepWith([&] {
            client.Deliver(1, "OnChatReceived_RPC", args, 2);
            client.Deliver(1, "OnEmojiReceived_RPC", args, 2);
        });
        EXPECT_FALSE(Shown(theirs));
        EXPECT_FALSE(Shown(theirEmoji));
    }
    // The same 3 that was refused above as text is accepted as an integer, so the type alone made
    // the difference.
    app.StepWith([&] { client.Deliver(1, "OnChatReceived_RPC", {static_cast<std::int32_t>(3)}, 2); });
    EXPECT_TRUE(Shown(theirs));
    EXPECT_EQ(theirs->messageText->text, ChatData::Current()->FindMessage(3)->msg);
    app.StepWith([&] { client.Deliver(1, "OnEmojiReceived_RPC", {static_cast<std::int32_t>(1)}, 2); });
    EXPECT_TRUE(Shown(theirEmoji));
}

}  // namespace
