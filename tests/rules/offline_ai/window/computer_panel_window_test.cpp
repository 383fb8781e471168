/*
 * Opens a real window, plays a developer match up to the first aim and compares the computer's
 * side panel with the mode's data. The panel's text and sprite are read from the view objects, and
 * the picture taken of the window is sampled to see that the name was really drawn. The same test
 * runs for an online-looking opponent and for a plain computer.
 */
#include <gtest/gtest.h>

#include <string>

#include "ai/behaviour/FakeAvatarSO.h"
#include "board/views/GameplayUIManager.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "hud/TeamPanelView.h"
#include "rules/OfflineAIGameMode.h"
#include "tests/flow/support/DeveloperMatchPlay.h"
#include "tests/support/OnePhoneMatch.h"
#include "tests/support/WindowRun.h"

// The computer's side panel at the person's first turn, in a window: an online-looking opponent
// shows its invented name and face, a plain computer "AI".
namespace {

using namespace Kovra::Verivi;
using Testing::DeveloperMatchPlay;

constexpr float kComputerPanelX = 275.0f;  // the second panel's centre on the canvas
constexpr float kPanelY = 830.0f;

// Entry 1 is the second side, the computer's. The cast is unchecked, so the view there has to be a
// TeamPanelView.
TeamPanelView* ComputersPanel() {
    return static_cast<TeamPanelView*>(GameplayUIManager::Instance->gameplayView->playerTeamViews.at(1).get());
}

// Mean of the three colour channels in whole numbers, alpha left out: (200, 100, 31) gives 110,
// which the test below does not yet count as light.
int Brightness(Engine::Color32 c) { return (c.r + c.g + c.b) / 3; }

class ComputerPanelInWindow : public ::testing::TestWithParam<const char*> {};

TEST_P(ComputerPanelInWindow, ShowsTheOpponentsNameAndPicture) {
    Testing::WindowRun window;
    ASSERT_EQ(window.Open("verivi computer panel"), "");
    {
        // The match runs on the window's application, so this inner block ends it before the
        // window goes.
        DeveloperMatchPlay play(*window.app, "BLACK_AND_WHITE", GetParam());
        ASSERT_TRUE(play.WaitForAimOrGameOver());
        window.app->StepSeconds(1.0);
        const std::string file = std::string("computer_panel_") + GetParam() + ".png";
        const Engine::Image shot = window.Shot(file.c_str());
        ASSERT_FALSE(shot.empty());
        OfflineAIGameMode& mode = *play.match().manager().offlineAIGameMode;
        const PlayerItemView& seat = ComputersPanel()->players.at(0);
        const bool looksOnline = std::string(GetParam()) == "FAKE_ONLINE";
        if (looksOnline) {
            const PlayerProfile& opponent = mode.onlineBotPlayerProfiles.at(0);
            EXPECT_EQ(seat.textPlayerNameSide->text, opponent.playerName);
            // The avatar id is used directly as an index into the list; at() throws if it lies
            // outside, a negative id included.
            const auto& face = mode.fakeAvatarSO->fakeAvatarDataList.at(static_cast<std::size_t>(opponent.fakeAvatarId));
            ASSERT_NE(face.avatarSprite, nullptr) << "the invented faces are painted in a window";
            EXPECT_EQ(seat.imageProfilePic->sprite, face.avatarSprite);
        } else {
            EXPECT_EQ(seat.textPlayerNameSide->text, "AI");
        }
        // The name is drawn: light strokes on the panel's dark face ("AI" gives two of them).
        int lettering = 0;
        // Samples one row, 45 above the panel's centre, at 43 points from x = 205 to 373 on the
        // canvas, and counts those brighter than 110.
        for (float x = -70; x < 100; x += 4)
            lettering += Brightness(Testing::WindowRun::At(shot, Testing::OnePhoneMatch::CanvasPoint(kComputerPanelX + x, kPanelY + 45))) > 110;
        EXPECT_GE(lettering, 2) << "no name drawn on the computer's panel";
        EXPECT_NE(seat.imageProfilePic->sprite, nullptr);
    }
}

INSTANTIATE_TEST_SUITE_P(Levels, ComputerPanelInWindow, ::testing::Values("FAKE_ONLINE", "EASY"));

}  // namespace
