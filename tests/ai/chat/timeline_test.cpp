/*
 * Follows a bot's reply from the raised event to the panel, measured in game time. A raise while
 * the bot may speak starts a delay of its own; otherwise the reply waits in a single pending slot
 * until OnAITurnExecutionFinish opens the chat and starts the delay. OnAITurnExecutionStart closes
 * the chat again and drops delays still running. A fresh rig begins closed, so tests that need an
 * open chat finish a turn first.
 */
#include <gtest/gtest.h>

#include <vector>

#include "ai/AIChat.h"
#include "core/DataManager.h"
#include "engine/object/Object.h"
#include "tests/ai/chat/support/ChatRig.h"

namespace {

using namespace Kovra::Verivi;
using ChatTesting::ChatRig;
using ChatTesting::GameTime;

// Tolerance for show times, since a delay can only be seen to end on a frame; 1.5 s is 90 frames.
constexpr double kFrame = 1.0 / 60.0;

// The chance is compared with a whole number drawn from 0 to 99: the draw each call makes is read
// ahead from a copy of the seeded source.
TEST(ChatDraws, AChanceRepliesWhenItIsAtLeastTheDrawFromZeroToNinetyNine) {
    ChatRig rig;
    struct Case {
        float chance;
        const char* what;
    };
    for (const Case c : {Case{0, "0 replies on a draw of 0 only"}, Case{-1, "a negative chance never"},
                         Case{99, "99 always"}, Case{50, "50 on draws up to 50"}}) {
        SCOPED_TRACE(c.what);
        int replies = 0, zeros = 0;
        for (int i = 0; i < 1000; ++i) {
            // Drawing from a copy leaves the real source where it was, so IsSendMessage makes the
            // same draw k. With chance 50, a draw of 50 replies and 51 does not.
            Engine::RandomSource ahead = rig.random;
            const int k = ahead.Range(0, 100);
            ASSERT_GE(k, 0);
            ASSERT_LE(k, 99);
            zeros += k == 0;
            const bool replied = rig.chat->IsSendMessage(c.chance);
            EXPECT_EQ(replied, c.chance >= static_cast<float>(k)) << "draw " << k;
            replies += replied;
        }
        if (c.chance == 0) {
            // Without a zero among the 1000 draws, the equality below would hold for a chance that
            // never replies.
            EXPECT_GT(zeros, 0);
            EXPECT_EQ(replies, zeros);
        }
        if (c.chance < 0) {
            EXPECT_EQ(replies, 0);
        }
        if (c.chance == 99) {
            EXPECT_EQ(replies, 1000);
        }
    }
}

TEST(ChatTimeline, BeforeTheBotsFirstTurnEndsOnlyTheLastReactionWaitsAndShowsOneDelayAfterThatTurn) {
    ChatRig rig;
    EXPECT_FALSE(rig.chat->CanSendMessage());
    // The person pockets an own coin and the striker with one shot.
    AIChat::RaiseOnOpponentPuckPocket();
    // The second raise overwrites the pending slot, so 13 replaces 11 and the first reaction is
    // lost.
    AIChat::RaiseOnOpponentStrikerFoul();
    EXPECT_TRUE(rig.chat->isMessagePending);
    EXPECT_EQ(rig.chat->pendingMessageToSend, 13);
    // Far longer than the 1.5 s delay, which shows that the reply waits for the turn to end and
    // not for a timer.
    rig.Wait(5.0);
    EXPECT_TRUE(rig.shown().empty());

    const double turnOver = GameTime();
    rig.chat->OnAITurnExecutionFinish();
    // The slot empties as soon as the delay starts, not when the message is shown.
    EXPECT_FALSE(rig.chat->isMessagePending);
    rig.Wait(4.0);
    ASSERT_EQ(rig.shown().size(), 1u);
    EXPECT_EQ(rig.shown()[0].id, 13);
    EXPECT_EQ(rig.shown()[0].slot, 0);
    EXPECT_NEAR(rig.shown()[0].at - turnOver, 1.5, kFrame);
}

TEST(ChatTimeline, WhenTheBotMaySpeakEveryReactionShowsAfterItsOwnDelay) {
    ChatRig rig;
    rig.chat->OnAITurnExecutionFinish();
    const double first = GameTime();
    AIChat::RaiseOnOpponentPuckPocket();
    rig.Wait(0.5);
    const double second = GameTime();
    // Raised at 0.5 s, while the first delay still has 1 s to run. The two run side by side and
    // show at 1.5 s and 2.0 s, neither replacing nor restarting the other.
    AIChat::RaiseOnOpponentMyPuckPocket();
    rig.Wait(3.0);
    ASSERT_EQ(rig.shown().size(), 2u);
    EXPECT_EQ(rig.shown()[0].id, 11);
    EXPECT_NEAR(rig.shown()[0].at - first, 1.5, kFrame);
    EXPECT_EQ(rig.shown()[1].id, 12);
    EXPECT_NEAR(rig.shown()[1].at - second, 1.5, kFrame);
}

TEST(ChatTimeline, AMessageTriggeredWhileTheBotAimsIsSentOnceAfterItsTurnAndNotAgain) {
    ChatRig rig;
    rig.chat->OnAITurnExecutionFinish();
    // Starting a turn closes the chat that the line above opened, so the raise below goes to the
    // pending slot.
    rig.chat->OnAITurnExecutionStart();
    // The person sends a message or an emoji (one raise for both) while the bot aims.
    AIChat::RaiseOnOpponentMessage();
    rig.Wait(4.0);
    EXPECT_TRUE(rig.shown().empty()) << "nothing while the bot shoots";
    const double turnOver = GameTime();
    rig.chat->OnAITurnExecutionFinish();
    rig.Wait(2.0);
    ASSERT_EQ(rig.shown().size(), 1u);
    EXPECT_EQ(rig.shown()[0].id, 14);
    EXPECT_NEAR(rig.shown()[0].at - turnOver, 1.5, kFrame);
    // Two more full turns, each followed by a wait longer than the delay, would show the message
    // again if the slot had kept it.
    for (int turn = 0; turn < 2; ++turn) {
        rig.chat->OnAITurnExecutionStart();
        rig.Wait(1.0);
        rig.chat->OnAITurnExecutionFinish();
        rig.Wait(2.0);
    }
    EXPECT_EQ(rig.shown().size(), 1u);
}

TEST(ChatTimeline, ADelayStillRunningWhenTheBotStartsItsNextShotIsDropped) {
    ChatRig rig;
    rig.chat->OnAITurnExecutionFinish();
    AIChat::RaiseOnOpponentPuckPocket();
    rig.Wait(0.5);
    // The delay is 0.5 s old here and would have ended 1 s into the wait below.
    rig.chat->OnAITurnExecutionStart();
    rig.Wait(3.0);
    EXPECT_TRUE(rig.shown().empty());
    EXPECT_FALSE(rig.chat->isMessagePending) << "dropped, not kept for later";
    rig.chat->OnAITurnExecutionFinish();
    rig.Wait(3.0);
    EXPECT_TRUE(rig.shown().empty());
}

TEST(ChatTimeline, WithOpponentChatOffNothingIsSentAndTheWaitingMessageGoesAtATurnEndWithItOn) {
    ChatRig rig;
    DataManager::Instance->CanShowOpponentChat(false);
    // Finishing a turn opens the chat only if the setting is on at that moment, so the flag stays
    // false and the reaction is held as pending.
    rig.chat->OnAITurnExecutionFinish();
    EXPECT_FALSE(rig.chat->CanSendMessage()) << "the setting is part of the flag";
    AIChat::RaiseOnOpponentPuckPocket();
    EXPECT_TRUE(rig.chat->isMessagePending);
    rig.Wait(4.0);
    EXPECT_TRUE(rig.shown().empty());
    // Switched on mid-turn: the flag is sampled at the bot's next turn end.
    DataManager::Instance->CanShowOpponentChat(true);
    rig.Wait(4.0);
    EXPECT_TRUE(rig.shown().empty());
    const double turnOver = GameTime();
    rig.chat->OnAITurnExecutionFinish();
    rig.Wait(2.0);
    ASSERT_EQ(rig.shown().size(), 1u);
    EXPECT_EQ(rig.shown()[0].id, 11);
    EXPECT_NEAR(rig.shown()[0].at - turnOver, 1.5, kFrame);
}

TEST(ChatTimeline, AReactionOfAnEmptyListSendsNothing) {
    ChatRig rig;
    rig.chat->OnAITurnExecutionFinish();
    // The chat is open and the chance is still 100, so the empty list alone stops the reply.
    rig.chat->opponentFoulPocketMessages.clear();
    AIChat::RaiseOnOpponentStrikerFoul();
    rig.Wait(3.0);
    EXPECT_TRUE(rig.shown().empty());
    EXPECT_FALSE(rig.chat->isMessagePending);
}

TEST(ChatListening, ADisabledOrDestroyedBotHearsNothingAndAPlainMatchRaisesNothing) {
    ChatRig rig;
    rig.chat->OnAITurnExecutionFinish();
    rig.chat->setEnabled(false);
    AIChat::RaiseOnOpponentPuckPocket();
    AIChat::RaiseOnMyPuckPocket();
    rig.Wait(3.0);
    EXPECT_TRUE(rig.shown().empty());
    // Disabling takes the chat's handler off the event itself; it does not merely ignore the
    // raise.
    EXPECT_EQ(AIChat::onOpponentPuckPocket.Count(), 0u);

    rig.chat->setEnabled(true);
    // Finishing a turn again makes sure the chat is open, so the silence below comes from the
    // match mode.
    rig.chat->OnAITurnExecutionFinish();
    rig.PresentAsOnline(false);
    {
        int heard = 0;
        // A second listener tells a raise that was held back from one that the chat heard but did
        // not answer. It lives in this inner scope because its handler would otherwise be counted
        // by the checks at the end.
        const ChatTesting::Listening listening(AIChat::onMyStrikerFoul, [&] { ++heard; });
        AIChat::RaiseOnMyStrikerFoul();
        AIChat::RaiseOnOpponentMessage();
        rig.Wait(3.0);
        EXPECT_EQ(heard, 0) << "a plain match against the computer raises nothing";
        EXPECT_TRUE(rig.shown().empty());

        // The same raise now gets through, which proves that the listener and the re-enabled chat
        // were both working.
        rig.PresentAsOnline(true);
        AIChat::RaiseOnMyStrikerFoul();
        EXPECT_EQ(heard, 1);
        rig.Wait(2.0);
        ASSERT_EQ(rig.shown().size(), 1u);
        EXPECT_EQ(rig.shown()[0].id, 15);
    }

    Engine::Object::Destroy(rig.chat->gameObject());
    // Lets a few frames pass before the counts are read. The chat went with its object, so
    // rig.chat must not be used from here on.
    rig.Wait(0.1);
    for (const AIChatDelegate* event : {&AIChat::onOpponentPuckPocket, &AIChat::onOpponentMyPuckPocket, &AIChat::onOpponentMessage,
                                        &AIChat::onOpponentStrikerFoul, &AIChat::onMyPuckPocket, &AIChat::onMyStrikerFoul})
        EXPECT_EQ(event->Count(), 0u);
}

}  // namespace
