#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <sstream>
#include <string>

#include "board/match/PlayerTeam.h"
#include "board/player/BasePlayer.h"
#include "board/player/Striker.h"
#include "board/table/Coin.h"
#include "board/table/Verivi.h"
#include "board/table/VeriviHole.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SdlRenderer.h"
#include "engine/ui/Text.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "core/DataManager.h"
#include "engine/anim/Animation.h"
#include "engine/time/Time.h"
#include "hud/gameover/GameOverScreenView.h"
#include "hud/MatchScreenView.h"
#include "hud/TeamPanelView.h"
#include "tests/support/OnePhoneMatch.h"
#include "tests/support/ScriptedInput.h"
#include "tests/support/TestApp.h"
#include "tests/support/WindowRun.h"
#include "tests/support/Xdotool.h"

namespace {

using namespace Kovra::Verivi;
using Engine::Color32;
using Engine::Vector2;
using Engine::Vector3;

std::string Describe(Color32 c) {
    std::ostringstream s;
    s << "rgb(" << int{c.r} << ", " << int{c.g} << ", " << int{c.b} << ")";
    return s.str();
}

bool IsWood(Color32 c) { return c.r > 170 && c.b > 90 && c.r - c.b > 55 && c.r - c.g > 18; }
// The panel of the side whose turn it is, and the panel of the other side.
bool IsLitPanel(Color32 c) { return c.r > 170 && c.g > 110 && c.g < 170 && c.b < 70; }
bool IsDimPanel(Color32 c) { return c.r < 90 && c.g < 70 && c.b < 50 && c.r > c.b; }
bool IsGroove(Color32 c) { return c.r > 110 && c.r < 170 && c.g > 65 && c.g < 120 && c.b < 70; }

class MatchInWindow : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(window.Open("verivi match window test"), "");
        app = window.app.get();
        // The clips run as the game's own app runs them.
        app->app().AddSystem(std::make_unique<Engine::AnimationSystem>());
        input = std::make_unique<Testing::ScriptedInput>();
    }
    void TearDown() override {
        input.reset();
        match.reset();
        window.app.reset();
    }

    Engine::Image Shot(const char* file) {
        Engine::Image image = window.Shot(file);
        EXPECT_FALSE(image.empty()) << "no screenshot for " << file;
        return image;
    }
    static Color32 At(const Engine::Image& image, Vector2 screen) { return Testing::WindowRun::At(image, screen); }
    TeamPanelView* Panel(int index) const {
        auto* screen = static_cast<MatchScreenView*>(GameplayUIManager::Instance->gameplayView.get());
        return static_cast<TeamPanelView*>(screen->playerTeamViews[static_cast<std::size_t>(index)].get());
    }
    // Two points inside a side panel, clear of its texts, icon and turn bar: its top corners.
    static std::pair<Vector2, Vector2> PanelCorners(int index) {
        const float centre = index == 0 ? -275.0f : 275.0f;
        return {Testing::OnePhoneMatch::CanvasPoint(centre - 235, 910), Testing::OnePhoneMatch::CanvasPoint(centre + 235, 910)};
    }
    void ExpectLit(const Engine::Image& image, int litPanel) {
        for (int k = 0; k < 2; ++k) {
            const auto [a, b] = PanelCorners(k);
            for (Vector2 p : {a, b}) {
                const Color32 c = At(image, p);
                if (k == litPanel) {
                    EXPECT_TRUE(IsLitPanel(c)) << "panel " << k << " should show its side's turn: " << Describe(c);
                } else {
                    EXPECT_TRUE(IsDimPanel(c)) << "panel " << k << " should wait: " << Describe(c);
                }
            }
        }
    }

    Testing::WindowRun window;
    Testing::TestApp* app = nullptr;
    std::unique_ptr<Testing::OnePhoneMatch> match;
    std::unique_ptr<Testing::ScriptedInput> input;
};

// The game's own black-and-white rules.
TEST_F(MatchInWindow, ThePersonPlacesAndShootsAndTheTurnPassesToTheOtherSide) {
    match = std::make_unique<Testing::OnePhoneMatch>(*app);
    ASSERT_NE(match->manager().blackAndWhiteVeriviGame, nullptr);
    match->Launch();
    ASSERT_TRUE(match->WaitForAim()) << "the first turn never opened";
    BasePlayer* first = match->current();
    ASSERT_EQ(first, match->mode()->players[0]);
    Striker* striker = first->striker;
    ASSERT_NE(striker, nullptr);
    app->Step(3);

    const Engine::Image opening = Shot("match_window_opening.png");
    ASSERT_EQ(opening.width, 540);
    ASSERT_EQ(opening.height, 960);
    // The board between its printed lines, the slider's groove either side of its handle, both
    // side panels with the opening side's lit.
    for (Vector3 p : {Vector3{0, 2.6f, 0}, Vector3{2.6f, 0, 0}, Vector3{-2.6f, 0, 0}, Vector3{0, -2.0f, 0}}) {
        const Color32 c = At(opening, Testing::OnePhoneMatch::Screen(p));
        EXPECT_TRUE(IsWood(c)) << "board at (" << p.x << ", " << p.y << "): " << Describe(c);
    }
    for (float x : {-330.0f, 330.0f}) {
        const Color32 c = At(opening, Testing::OnePhoneMatch::CanvasPoint(x, -720));
        EXPECT_TRUE(IsGroove(c)) << "slider groove at " << x << ": " << Describe(c);
    }
    ExpectLit(opening, 0);
    EXPECT_EQ(Panel(0)->players[0].textPlayerNameSide->text, "Player 1");
    EXPECT_EQ(Panel(1)->players[0].textPlayerNameSide->text, "Player 2");
    EXPECT_EQ(Panel(0)->textPoints->text, "0");
    EXPECT_EQ(Panel(1)->textPoints->text, "0");

    // Drag the slider's handle from the middle a quarter of the track to the right: the striker
    // follows along its baseline.
    const float startX = striker->transform()->position().x;
    const float handleY = -720;
    input->Press(Testing::OnePhoneMatch::CanvasPoint(0, handleY));
    app->Step();
    input->MoveTo(Testing::OnePhoneMatch::CanvasPoint(100, handleY));
    app->Step();
    input->MoveTo(Testing::OnePhoneMatch::CanvasPoint(205, handleY));
    app->Step();
    input->Release(Testing::OnePhoneMatch::CanvasPoint(205, handleY));
    app->Step(3);
    const Vector3 placed = striker->transform()->position();
    EXPECT_GT(placed.x, startX + 1.0f) << "the striker did not follow the slider";
    EXPECT_TRUE(striker->IsMyPositionValid());
    const Engine::Image afterSlide = Shot("match_window_placed.png");
    // The handle (the striker's disc) now covers the groove where the drag ended.
    EXPECT_FALSE(IsGroove(At(afterSlide, Testing::OnePhoneMatch::CanvasPoint(205 + 20, handleY))));
    EXPECT_TRUE(IsGroove(At(afterSlide, Testing::OnePhoneMatch::CanvasPoint(-330, handleY))));

    // Press on the disc, pull back and release: a real shot up the board.
    const ActionHandler* handler = first->actionHandler.get();
    input->Press(Testing::OnePhoneMatch::Screen(placed));
    app->Step();
    input->MoveTo(Testing::OnePhoneMatch::Screen(placed + Vector3{0.1f, -0.9f, 0}));
    app->Step();
    input->MoveTo(Testing::OnePhoneMatch::Screen(placed + Vector3{0.2f, -1.9f, 0}));
    app->Step(2);
    input->Release(Testing::OnePhoneMatch::Screen(placed + Vector3{0.2f, -1.9f, 0}));
    app->Step();
    EXPECT_EQ(handler->currentAction.get(), handler->strikerPowerAction.get()) << "the release did not shoot";
    app->StepSeconds(0.3);
    EXPECT_GT(striker->transform()->position().y, placed.y + 0.5f) << "the striker did not travel up the board";

    // The shot pockets none of the shooter's coins, so the turn passes to the other seat.
    ASSERT_TRUE(app->StepUntil([&] { return match->current() != nullptr && match->current() != first; }, 60 * 30))
        << "the turn never passed";
    ASSERT_TRUE(match->WaitForAim());
    app->Step(3);
    EXPECT_EQ(match->current(), match->mode()->players[1]);
    const Engine::Image passed = Shot("match_window_passed.png");
    ExpectLit(passed, 1);
}

// The winner banner, 4 s later the game-over screen with both sides, the room, the balance and
// the buttons, and a real click on play again opens the rematch.
TEST_F(MatchInWindow, TheBannerNamesTheWinnerThenTheGameOverScreenOffersTheRematch) {
    match = std::make_unique<Testing::OnePhoneMatch>(*app);
    match->Launch();
    ASSERT_TRUE(match->WaitForAim());
    Engine::Ref<BasePlayer> oldFirst(match->mode()->players[0]);
    app->StepWith([this] { match->manager().ForceWin(); });
    auto* gameOver = static_cast<GameOverScreenView*>(GameplayUIManager::Instance->gameOverView.get());
    GameCompleteView* banner = gameOver->gameCompleteView.get();
    const GameplayView* screen = GameplayUIManager::Instance->gameplayView.get();
    ASSERT_TRUE(app->StepUntil([&] { return screen->winnerDisplays > 0; }, 60 * 4));
    const float displayedAt = Engine::Time::time();
    // The feedback queue opens the banner after its start wait.
    ASSERT_TRUE(app->StepUntil([&] { return banner->IsShown(); }, 60));
    app->StepSeconds(0.6);
    const Engine::Image bannerShot = Shot("match_window_banner.png");
    EXPECT_EQ(banner->textWinOrLosseText->text, "Player 1 Wins");
    const Color32 bannerBg = At(bannerShot, Testing::OnePhoneMatch::CanvasPoint(-450, 200));
    EXPECT_TRUE(bannerBg.g > bannerBg.r && bannerBg.g > 90) << "banner: " << Describe(bannerBg);
    EXPECT_FALSE(gameOver->isShown);

    ASSERT_TRUE(app->StepUntil([&] { return gameOver->isShown; }, 60 * 6));
    EXPECT_NEAR(Engine::Time::time() - displayedAt, 4.0f, 0.1f);
    ASSERT_TRUE(app->StepUntil([&] { return gameOver->gameOver1V1->buttonBack->interactable; }, 60 * 5));
    app->Step(3);
    const Engine::Image over = Shot("match_window_game_over.png");
    const GameOver1v1& layout = *gameOver->gameOver1V1;
    EXPECT_EQ(layout.playerItem[0].textPlayerNames[0]->text, "Player 1");
    EXPECT_EQ(layout.playerItem[1].textPlayerNames[0]->text, "Player 2");
    // The winner's mark: the glow and the line under the local side's picture.
    EXPECT_TRUE(layout.gameOverAnimation->playerWinText->gameObject()->activeInHierarchy());
    EXPECT_FALSE(layout.gameOverAnimation->opponentWinText->gameObject()->activeInHierarchy());
    EXPECT_NE(layout.imageRoom->sprite, nullptr);
    // This phone has no records: the balance reads 0.
    ASSERT_FALSE(DataManager::Instance);
    EXPECT_EQ(layout.textCoins->text, "0");
    EXPECT_EQ(layout.textGems->text, "0");
    const Color32 playAgain = At(over, Testing::OnePhoneMatch::CanvasPoint(-200, -620));
    const Color32 home = At(over, Testing::OnePhoneMatch::CanvasPoint(-200, -800));
    const Color32 backdrop = At(over, Testing::OnePhoneMatch::CanvasPoint(-450, -600));
    const Color32 glow = At(over, Testing::OnePhoneMatch::CanvasPoint(-270 - 160, 470));
    EXPECT_TRUE(playAgain.r > 200 && playAgain.g > 150 && playAgain.b < 90) << "play again: " << Describe(playAgain);
    EXPECT_TRUE(home.r > 180 && home.g > 180 && home.b > 180) << "home: " << Describe(home);
    EXPECT_TRUE(backdrop.r < 40 && backdrop.g < 40 && backdrop.b < 40) << "backdrop: " << Describe(backdrop);
    EXPECT_GT(int{glow.r}, int{backdrop.r} + 20) << "no winner's glow: " << Describe(glow);

    // Window pixels are half the canvas: play again's centre (540, 1580) is (270, 790).
    const pid_t xdo = Testing::Xdotool::Start({"search", "--sync", "--name", "verivi match window test", "windowfocus", "--sync", "%1",
                                               "mousemove", "--window", "%1", "270", "790", "click", "1"});
    ASSERT_GT(xdo, 0) << "xdotool could not be started";
    EXPECT_EQ(Testing::Xdotool::RunWhile(*app, xdo), 0);
    ASSERT_TRUE(app->StepUntil([&] { return !oldFirst && match->mode()->players.size() == 2; }, 60 * 3)) << "play again was not taken";
    ASSERT_TRUE(match->WaitForAim()) << "the rematch never opened";
    app->Step(3);
    const Engine::Image rematch = Shot("match_window_rematch.png");
    EXPECT_TRUE(IsWood(At(rematch, Testing::OnePhoneMatch::Screen({0, 2.6f, 0}))));
    // The rematch opens with the same seat.
    ExpectLit(rematch, 0);
}

// The turn's last seconds wash the whole screen red, its frame deepest, and the wash goes with
// the turn.
TEST_F(MatchInWindow, TheLastSecondsOfATurnWashTheScreenRed) {
    match = std::make_unique<Testing::OnePhoneMatch>(*app);
    match->Launch();
    ASSERT_TRUE(match->WaitForAim());
    app->Step(3);
    // Inside the screen's left frame, and on the board.
    const Vector2 frame = Testing::OnePhoneMatch::CanvasPoint(-532, 0);
    const Vector2 board = Testing::OnePhoneMatch::Screen({0, 2.6f, 0});
    const Engine::Image calm = Shot("match_window_calm.png");
    ::TimeLeftAnimation* warning = GameplayUIManager::Instance->gameplayView->timeLeftAnimation.get();
    ASSERT_NE(warning, nullptr);
    ASSERT_FALSE(warning->isShown);
    ASSERT_TRUE(app->StepUntil([&] { return warning->isShown && warning->redFlow->alpha > 0.8f; }, 60 * 25))
        << "the warning never blinked at full strength";
    const Engine::Image warned = Shot("match_window_warning.png");
    const Color32 calmFrame = At(calm, frame), redFrame = At(warned, frame);
    EXPECT_TRUE(redFrame.r > 180 && redFrame.g < 60 && redFrame.b < 60) << "frame: " << Describe(redFrame);
    EXPECT_FALSE(calmFrame.r > 180 && calmFrame.g < 60 && calmFrame.b < 60) << "frame before: " << Describe(calmFrame);
    const Color32 calmBoard = At(calm, board), redBoard = At(warned, board);
    EXPECT_GT(int{redBoard.r} - int{redBoard.g}, int{calmBoard.r} - int{calmBoard.g}) << "board: " << Describe(redBoard);
    EXPECT_TRUE(IsWood(redBoard) || redBoard.r > redBoard.g) << "the wash hid the board: " << Describe(redBoard);

    ASSERT_TRUE(app->StepUntil([&] { return !warning->isShown; }, 60 * 12));
    app->Step(3);
    EXPECT_FALSE(warning->gameObject()->activeInHierarchy());
    const Color32 after = At(Shot("match_window_after_warning.png"), frame);
    EXPECT_NEAR(after.r, calmFrame.r, 12) << "frame after: " << Describe(after);
    EXPECT_NEAR(after.g, calmFrame.g, 12) << "frame after: " << Describe(after);
}

// Both colours given back to the board by the striker-foul penalty, each read where it landed.
TEST_F(MatchInWindow, ACoinGivenBackForAFoulIsDrawnInItsOwnColour) {
    match = std::make_unique<Testing::OnePhoneMatch>(*app);
    match->Launch();
    ASSERT_TRUE(match->WaitForAim());
    for (const CoinType colour : {CoinType::A, CoinType::B}) {
        const bool white = colour == CoinType::A;
        SCOPED_TRACE(white ? "white" : "black");
        const auto& players = match->mode()->players;
        const auto owner = std::find_if(players.begin(), players.end(),
                                        [colour](const BasePlayer* p) { return p->team->coinType == colour; });
        ASSERT_NE(owner, players.end());
        const auto& onBoard = Verivi::Instance->coins;
        const auto found = std::find_if(onBoard.begin(), onBoard.end(), [colour](const auto& c) { return c->type == colour; });
        ASSERT_NE(found, onBoard.end());
        Coin* coin = found->get();
        // Dropped into a pocket and credited, then paid back for a foul.
        coin->transform()->setPosition(Verivi::Instance->holes[0]->colliderPositionOfVeriviHole);
        ASSERT_TRUE(app->StepUntil([coin] { return !coin->isActive; }, 120)) << "the pocket never took the coin";
        app->StepWith([&] { (*owner)->AddCoin(coin); });
        app->StepWith([&] { (*owner)->Due(); });
        ASSERT_TRUE(coin->isActive) << "the penalty did not give the coin back";
        // The coin shows once its icon has flown from the side's panel to its spot.
        ASSERT_TRUE(app->StepUntil([coin] { return coin->goVisual2D->activeSelf(); }, 60)) << "the returned coin never showed";
        app->Step(3);
        const Engine::Image shot = Shot(white ? "match_window_returned_white.png" : "match_window_returned_black.png");
        const Color32 c = At(shot, Testing::OnePhoneMatch::Screen(coin->transform()->position()));
        const int luma = (c.r * 77 + c.g * 150 + c.b * 29) >> 8;
        if (white) {
            EXPECT_GT(luma, 200) << "a white coin drawn " << Describe(c);
        } else {
            EXPECT_LT(luma, 60) << "a black coin drawn " << Describe(c);
        }
    }
}

}  // namespace
