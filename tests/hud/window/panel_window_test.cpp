#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>

#include "board/match/PlayerTeam.h"
#include "board/views/GameplayUIManager.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "hud/TeamPanelView.h"
#include "rules/BaseGameMode.h"
#include "tests/hud/window/support/MatchScreenShot.h"
#include "tests/support/OnePhoneMatch.h"
#include "tests/support/TestApp.h"
#include "tests/support/WindowRun.h"

namespace {

using namespace Kovra::Verivi;
using Engine::Color32;
using Testing::OnePhoneMatch;

using namespace HudWindow;

// A black-and-white match on one phone, as the offline menu starts it, seen at its first turn.
TEST(PanelsInWindow, BothSidesShowNamePictureBadgeAndCountWithTheShootersRingRunning) {
    Testing::WindowRun window;
    ASSERT_EQ(window.Open("verivi side panels"), "");
    {
        OnePhoneMatch match(*window.app);
        match.Launch();
        ASSERT_TRUE(match.WaitForAim());
        window.app->StepSeconds(1.0);
        const Engine::Image shot = window.Shot("hud_panels_first_turn.png");
        ASSERT_FALSE(shot.empty());
        const auto at = [&](int k, float x, float y) { return Testing::WindowRun::At(shot, OnePhoneMatch::CanvasPoint(kPanelX[k] + x, kPanelY + y)); };

        for (int k = 0; k < 2; ++k) {
            SCOPED_TRACE(k);
            TeamPanelView* panel = Panel(k);
            PlayerTeam* side = match.mode()->teams[static_cast<std::size_t>(k)];
            EXPECT_EQ(panel->textPoints->text, "0");
            // The name is drawn whole inside its place on the panel.
            Engine::Text* name = panel->players[0].textPlayerNameSide.get();
            EXPECT_EQ(name->text, k == 0 ? "Player 1" : "Player 2");
            const float room = static_cast<Engine::RectTransform*>(name->transform())->sizeDelta().x;
            EXPECT_LE(name->preferredSize().x, room);
            int lettering = 0;
            // Light strokes on the dark face, also on the waiting side's dimmed panel.
            for (float x = -70; x < 100; x += 4) lettering += Brightness(at(k, x, 45)) > 110;
            EXPECT_GE(lettering, 4) << "the name is drawn";
            // The side's puck: the white set's or the black set's.
            const Color32 badge = at(k, -40, -32);
            if (side->coinIndex != 0) {
                EXPECT_GT(Brightness(badge), 180) << Describe(badge);
            } else {
                EXPECT_LT(Brightness(badge), 70) << Describe(badge);
            }
            EXPECT_NE(panel->players[0].imageFrame->sprite, nullptr);
            EXPECT_NE(panel->players[0].imageProfilePic->sprite, nullptr);
        }
        // The default picture shows on both, the waiting side's dimmed.
        const Color32 shooterFace = at(0, kAvatarX, 0);
        const Color32 waitingFace = at(1, kAvatarX, 0);
        EXPECT_GT(Brightness(shooterFace), 90) << Describe(shooterFace);
        EXPECT_LT(Brightness(waitingFace) + 25, Brightness(shooterFace)) << Describe(waitingFace);
        // The shooter's ring is full and green on its left; the waiting side has none yet.
        const Color32 ring = at(0, kAvatarX - kRingRadius, 0);
        EXPECT_GT(ring.g, ring.r + 30) << Describe(ring);
        const Color32 noRing = at(1, kAvatarX - kRingRadius, 0);
        EXPECT_LE(noRing.g, noRing.r + 10) << Describe(noRing);
    }
    window.app.reset();
}

}  // namespace
