#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "hud/chat/ChatData.h"
#include "tests/hud/chat/support/ChatMatch.h"
#include "tests/support/OnePhoneMatch.h"
#include "tests/support/WindowRun.h"

namespace {

using namespace Kovra::Verivi;
using ChatTesting::ChatButton;
using ChatTesting::ChatPanel;
using ChatTesting::Panel;
using Engine::Color32;
using Testing::OnePhoneMatch;

std::string Describe(Color32 c) {
    std::ostringstream s;
    s << "rgb(" << int{c.r} << ", " << int{c.g} << ", " << int{c.b} << ")";
    return s.str();
}

// Canvas places of what is looked at, from the panel's and the bubble's assembly.
constexpr float kRowEnd[2] = {-40.0f, 280.0f};    // the right end of the first message row
constexpr float kFirstCell[2] = {70.0f, 260.0f};  // the first emote's face, left of its eyes
constexpr float kBubble[2] = {-490.0f, 675.0f};   // inside the player's bubble, left of its text

// A match against the computer that looks online: the button opens the panel, a tap on a message
// closes it and shows the message in a bubble under the player's panel.
TEST(ChatInWindow, ThePanelListsMessagesAndEmotesAndASentMessageShowsInTheBubble) {
    Testing::WindowRun window;
    ASSERT_EQ(window.Open("verivi chat"), "");
    {
        ChatTesting::ChatMatch chat(*window.app);
        chat.match().Launch();
        ASSERT_TRUE(chat.match().WaitForAim());
        chat.LookOnline();
        ASSERT_TRUE(ChatTesting::Shown(ChatButton()));
        const auto at = [](const Engine::Image& shot, const float (&p)[2]) {
            return Testing::WindowRun::At(shot, OnePhoneMatch::CanvasPoint(p[0], p[1]));
        };
        const Engine::Image before = window.Shot("hud_chat_closed.png");

        chat.Tap(ChatButton());
        window.app->StepSeconds(0.8);
        const Engine::Image open = window.Shot("hud_chat_panel_open.png");
        ASSERT_FALSE(open.empty());
        const Color32 row = at(open, kRowEnd);
        EXPECT_GT(row.r, 220) << Describe(row);
        EXPECT_GT(row.g, 200) << Describe(row);
        EXPECT_GT(row.b, 160) << Describe(row) << " a cream row";
        const Color32 face = at(open, kFirstCell);
        EXPECT_GT(face.r, 200) << Describe(face);
        EXPECT_GT(face.g, 130) << Describe(face);
        EXPECT_LT(face.b, 120) << Describe(face) << " a yellow face";
        EXPECT_NE(Describe(at(before, kRowEnd)), Describe(row)) << "the panel is drawn over the board";

        const std::string text = ChatPanel()->chatInfos[0]->textMessage->text;
        chat.Tap(ChatPanel()->chatInfos[0].get());
        window.app->StepSeconds(0.8);
        const Engine::Image sent = window.Shot("hud_chat_bubble.png");
        ASSERT_FALSE(sent.empty());
        EXPECT_EQ(Panel(0)->players[0].chatView->messageText->text, text);
        const Color32 bubble = at(sent, kBubble);
        EXPECT_GT(bubble.r, 230) << Describe(bubble);
        EXPECT_GT(bubble.g, 225) << Describe(bubble);
        EXPECT_GT(bubble.b, 200) << Describe(bubble) << " the bubble's light face";
        EXPECT_NE(Describe(at(sent, kRowEnd)), Describe(row)) << "the panel closed";
    }
}

}  // namespace
