/*
 * Checks the speech bubbles of the team panels against the game clock in a running match. A timed
 * ShowMessage or ShowEmoji takes an id and a slot, looks the id up in the current ChatData, shows
 * the bubble and disables the chat button. After 2 s the closing clip plays, and its end hides the
 * bubble and frees the button, so the expected total is 2 s plus the clip. The other tests cover
 * the calls that must leave the button alone or show nothing.
 */
#include <gtest/gtest.h>

#include <climits>

#include "core/DataManager.h"
#include "engine/anim/Animation.h"
#include "engine/object/GameObject.h"
#include "hud/chat/ChatData.h"
#include "tests/hud/chat/support/ChatMatch.h"

namespace {

using namespace Kovra::Verivi;
using ChatTesting::ChatButton;
using ChatTesting::Now;
using ChatTesting::Panel;
using ChatTesting::Shown;

constexpr double kFrame = 1.0 / 60.0;

// A running match against the computer, its panels' bubbles as the match screen made them.
struct Bubbles : ::testing::Test {
    Testing::TestApp app;
    // Built from app, so it has to be declared after it; it is also destroyed before it.
    ChatTesting::ChatMatch chat{app};

    void SetUp() override {
        chat.match().Launch();
        ASSERT_TRUE(chat.match().WaitForAim());
        ASSERT_NE(ChatButton(), nullptr);
        // The tests read a free button as a sign that a bubble has ended or never blocked it,
        // which means something only if it starts out free.
        ASSERT_TRUE(ChatButton()->interactable);
    }
    PlayerMessageView* MessageBubble(int panel) { return Panel(panel)->players[0].chatView.get(); }
    PlayerEmojiView* EmojiBubble(int panel) { return Panel(panel)->players[0].emojiView.get(); }
    // Read from the clip itself, so the expected times follow the authored length.
    static float ClipOut(const SpeechBubble& bubble) { return bubble.animator->ClipLength(bubble.clipOut); }
    // Steps until the chat button reacts again; the game time that took.
    double UntilButtonFree() {
        const double from = Now();
        // If the limit runs out, the whole wait is returned, and the callers' comparison with 2 s
        // plus the clip fails.
        app.StepUntil([] { return ChatButton()->interactable; }, 60 * 20);
        return Now() - from;
    }
};

TEST_F(Bubbles, AMessageBlocksTheChatButtonForTwoSecondsAndTheClosingClipThenGoes) {
    PlayerMessageView* bubble = MessageBubble(0);
    ASSERT_NE(bubble, nullptr);
    const float clip = ClipOut(*bubble);
    ASSERT_GT(clip, 0.0f) << "an authored closing clip";

    app.StepWith([] { Panel(0)->ShowMessage(2, 0); });
    EXPECT_TRUE(Shown(bubble));
    EXPECT_EQ(bubble->messageText->text, ChatData::Current()->FindMessage(2)->msg);
    EXPECT_FALSE(ChatButton()->interactable);
    app.StepSeconds(0.5);
    EXPECT_FLOAT_EQ(bubble->transform()->localScale().x, 1.0f) << "popped up to full size";
    // Together with the 0.5 s above this stops two frames short of 2 s, the last moment at which
    // the closing clip must not have started.
    app.StepSeconds(1.5 - 2 * kFrame);
    EXPECT_FALSE(bubble->animator->IsPlaying(bubble->clipOut)) << "closing before its 2 s";
    // Only the rest is measured, so the time already stepped is added back. With a clip of 0.25 s
    // the rest is 0.25 s plus two frames, and the sum is 2.25 s.
    const double left = UntilButtonFree() + 2.0 - 2 * kFrame;
    EXPECT_NEAR(left, 2.0 + clip, 3 * kFrame);
    EXPECT_FALSE(Shown(bubble)) << "gone with the button freed";
}

TEST_F(Bubbles, ASecondMessageTakesTheBubbleAndTheFirstTimerStillClosesIt) {
    PlayerMessageView* bubble = MessageBubble(1);
    const float clip = ClipOut(*bubble);
    const double start = Now();
    app.StepWith([] { Panel(1)->ShowMessage(0, 0); });
    app.StepSeconds(1.0);
    // Sent 1 s in, so its own timer would close the bubble at 3 s plus the clip. An end at 2 s
    // plus the clip shows that the first timer decides.
    app.StepWith([] { Panel(1)->ShowMessage(6, 0); });
    EXPECT_EQ(bubble->messageText->text, ChatData::Current()->FindMessage(6)->msg);
    app.StepUntil([&] { return !Shown(bubble); }, 60 * 10);
    EXPECT_NEAR(Now() - start, 2.0 + clip, 3 * kFrame) << "the earlier timer closes it";
    EXPECT_TRUE(ChatButton()->interactable);
    // Runs to about 4 s plus the clip, past the point where the second timer would have fired, to
    // show that it neither reopens the bubble nor blocks the button.
    app.StepSeconds(2.0);
    EXPECT_FALSE(Shown(bubble)) << "the later timer ended with the bubble";
    EXPECT_TRUE(ChatButton()->interactable);
}

TEST_F(Bubbles, AnEmojiShowsItsPictureOnTheSameTimeline) {
    PlayerEmojiView* bubble = EmojiBubble(1);
    ASSERT_NE(bubble, nullptr);
    const EmoteData* emote = ChatData::Current()->FindEmoji(3);
    ASSERT_NE(emote, nullptr) << "emote 3 is unlocked from the start";
    app.StepWith([] { Panel(1)->ShowEmoji(3, 0); });
    EXPECT_TRUE(Shown(bubble));
    EXPECT_EQ(bubble->emojiImage->sprite, emote->emotePrefab);
    EXPECT_FALSE(ChatButton()->interactable);
    EXPECT_NEAR(UntilButtonFree(), 2.0 + ClipOut(*bubble), 3 * kFrame);
    EXPECT_FALSE(Shown(bubble));
}

// A bubble whose panel is hidden gets no timer, so it must not block the button for good.
TEST_F(Bubbles, ABubbleOnAHiddenPanelLeavesTheChatButtonAlone) {
    Panel(1)->gameObject()->SetActive(false);
    app.StepWith([] {
        Panel(1)->ShowMessage(2, 0);
        Panel(1)->ShowEmoji(1, 0);
    });
    EXPECT_TRUE(ChatButton()->interactable);
    // Showing the panel again must not start a late timer; 5 s would be enough for one to block
    // the button and be noticed.
    Panel(1)->gameObject()->SetActive(true);
    app.StepSeconds(5.0);
    EXPECT_TRUE(ChatButton()->interactable);
}

TEST_F(Bubbles, TheUntimedFormStaysAndLeavesTheButtonAlone) {
    PlayerMessageView* bubble = MessageBubble(0);
    // The overload that takes a text starts no timer, so the bubble is still there after five
    // times the usual 2 s.
    app.StepWith([&] { bubble->ShowMessage("Well played!"); });
    EXPECT_TRUE(ChatButton()->interactable);
    app.StepSeconds(10.0);
    EXPECT_TRUE(Shown(bubble));
    EXPECT_EQ(bubble->messageText->text, "Well played!");
}

// Ids and slots come from the other phone or a bot; anything the lists or the panel do not hold
// shows nothing.
TEST_F(Bubbles, UnknownIdsAndSlotsShowNothing) {
    // Each row has one thing wrong: the first five pair a bad id with slot 0, the last three pair
    // the known id 2 with a slot the panel lacks.
    const struct {
        int id;
        int slot;
    } cases[] = {{-1, 0}, {16, 0}, {1 << 20, 0}, {INT_MIN, 0}, {INT_MAX, 0}, {2, 1}, {2, -1}, {2, INT_MAX}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.id << " in slot " << c.slot);
        app.StepWith([&] {
            Panel(1)->ShowMessage(c.id, c.slot);
            Panel(1)->ShowEmoji(c.id, c.slot);
        });
        EXPECT_FALSE(Shown(MessageBubble(1)));
        EXPECT_FALSE(Shown(EmojiBubble(1)));
        EXPECT_TRUE(ChatButton()->interactable);
    }
}

TEST_F(Bubbles, TheOpponentsMessagesShowOnlyWhileThePlayerLetsTheOpponentChat) {
    GameplayUIManager& ui = *GameplayUIManager::Instance;
    DataManager::Instance->CanShowOpponentChat(false);
    // These methods take only an id and choose the opponent's panel themselves.
    app.StepWith([&] {
        ui.OnChatReceive(2);
        ui.OnEmojiReceive(1);
    });
    EXPECT_FALSE(Shown(MessageBubble(1)));
    EXPECT_FALSE(Shown(EmojiBubble(1)));

    // The setting is read when a message arrives, so it takes effect within the running match: id
    // 2, refused above, now shows.
    DataManager::Instance->CanShowOpponentChat(true);
    app.StepWith([&] { ui.OnChatReceive(2); });
    EXPECT_TRUE(Shown(MessageBubble(1)));
    EXPECT_FALSE(Shown(MessageBubble(0))) << "the opponent's panel, not the player's";
    EXPECT_EQ(MessageBubble(1)->messageText->text, ChatData::Current()->FindMessage(2)->msg);
    app.StepWith([&] { ui.OnEmojiReceive(4); });
    EXPECT_TRUE(Shown(EmojiBubble(1)));
}

}  // namespace
