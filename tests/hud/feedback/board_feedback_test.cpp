/*
 * Checks how the board answers a pocketed puck and a streak: camera shake, board glow, vibration
 * and the multiplier markers on the pockets. The fixture builds the real board, gives one player a
 * team and a turn, and the tests then call the board camera's feedback, a pocket's effect or the
 * board itself. Results are read from the recorded vibrations, the glow's colour, the camera's
 * position and the markers' active objects. Timing is measured in stepped frames of 1/60 s, so the
 * amount stepped between two checks is part of what is tested.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "board/match/PlayerTeam.h"
#include "board/table/BoardFeedbackLook.h"
#include "board/views/HoleObjectAnimations.h"
#include "board/views/HoleObjectIntroAnimation.h"
#include "board/views/PocketFeedbacksBoardCam.h"
#include "engine/anim/Animation.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "menus/anim/TimedObjectFloatAnimation.h"
#include "tests/board/table/BoardFixture.h"

namespace {

using namespace BoardTesting;

// The board as its prefab factory builds it, with the authored board feedback.
struct BoardFeedback : BoardFixture {
    PlayerTeam side;
    BasePlayer* player = nullptr;

    // The animation system is added here because the tests step through effects that run over
    // time. The team is a member of the fixture and the player only points to it; its coin type A
    // is what makes a puck of type A count as the player's own.
    void SetUp() override {
        BoardFixture::SetUp();
        app->app().AddSystem(std::make_unique<Engine::AnimationSystem>());
        InMatch();
        player = mode->players[0];
        side.coinType = CoinType::A;
        player->team = &side;
    }
    PocketFeedbacksBoardCam& Cam() const { return *PocketFeedbacksBoardCam::Instance; }
    Engine::SpriteRenderer& Glow() const { return *Cam().boardGlow; }
    Engine::Vector3 CameraAt() const { return Engine::Camera::main()->transform()->localPosition(); }
    // The other phone's turn in a match against the computer.
    void OpponentsTurn() {
        // Both settings matter together: the mode says the other side is the computer, and the
        // cleared turn flag is what the feedback has to respect.
        mode->gameMode = GameMode::OFFLINE_AI;
        player->isMyTurn = false;
    }
    // Retypes a puck already on the board instead of creating one. A and B use different entries,
    // so the two kinds never share a coin within a test.
    Coin& Puck(CoinType type) {
        Coin& coin = *board->allCoins[type == CoinType::A ? 1 : 2];
        coin.type = type;
        return coin;
    }
};

// A multiplier restored from a room snapshot may be anything; the vibration holds it to 1..4.
TEST_F(BoardFeedback, TheMultiplierVibrationIsHeldToItsFourStrengths) {
    const std::vector<int>& ms = Cam().holeVibrationStrength;
    ASSERT_EQ(ms.size(), 4u);
    const struct {
        int multiplier;
        int entry;
    } rows[] = {{-3, 0}, {0, 0}, {1, 0}, {2, 1}, {3, 2}, {4, 3}, {5, 3}, {99, 3}};
    // The table entry is the multiplier held to 1..4, minus one: -3 becomes 1 and reads entry 0,
    // while 99 becomes 4 and reads entry 3. Clearing the record first means exactly one vibration
    // is expected per row.
    for (const auto& row : rows) {
        SCOPED_TRACE(row.multiplier);
        device->vibrations.clear();
        Cam().MultiplierVibration(row.multiplier);
        EXPECT_EQ(device->vibrations, std::vector<int>{ms[static_cast<std::size_t>(row.entry)]});
    }
    OpponentsTurn();
    device->vibrations.clear();
    Cam().MultiplierVibration(2);
    EXPECT_TRUE(device->vibrations.empty()) << "only this phone's turn vibrates";
    // The plain vibration is still expected on the opponent's turn, unlike the multiplier one just
    // before it.
    Cam().SimpleVibration();
    EXPECT_EQ(device->vibrations, std::vector<int>{PocketFeedbacksBoardCam::SIMPLE_VIBRATION_MS});
}

// Cricket: an own puck in a ×4 pocket shakes the camera for the whole shake and glows in the four
// colours; a wrong pocket on this phone's turn shakes half as long, glows due and vibrates 250 ms;
// on the opponent's turn it plays only the pocket's effect.
TEST_F(BoardFeedback, APocketAnswersWithShakeGlowAndVibrationByWhoseTurnAndWhichPuck) {
    game.veriviGame = VeriviGame::CRICKET;
    const float shake = Cam().mainCam->time;
    const Engine::Vector3 rest = CameraAt();
    VeriviHole& hole = *board->holes[0];
    hole.SetMultiplier(4);

    app->StepWith([&] { hole.PlayPocketEffect(Puck(CoinType::A)); });
    EXPECT_TRUE(Glow().gameObject()->activeSelf());
    // One frame has run, so the gradient is read at elapsed time over glowSpeed. That makes
    // glowSpeed the length of the glow in seconds, not a rate.
    EXPECT_EQ(Glow().color(), Cam().fourGlow.Evaluate(1.0f / 60.0f / Cam().glowSpeed));
    EXPECT_EQ(device->vibrations, std::vector<int>{Cam().holeVibrationStrength[3]});
    // Three quarters of the shake time separates the two lengths: a full shake is still moving the
    // camera here, while a half one ended at 0.5 of it.
    app->StepSeconds(shake * 0.75);
    EXPECT_NE(CameraAt(), rest) << "the full shake still runs";
    app->StepSeconds(Cam().glowSpeed + 0.1);
    EXPECT_EQ(CameraAt(), rest);
    EXPECT_FALSE(Glow().gameObject()->activeSelf()) << "the glow ends after its time";

    device->vibrations.clear();
    app->StepWith([&] { hole.PlayPocketEffect(Puck(CoinType::B)); });
    EXPECT_EQ(Glow().color(), Cam().deuGlow.Evaluate(1.0f / 60.0f / Cam().glowSpeed));
    EXPECT_EQ(device->vibrations, std::vector<int>{250});
    app->StepSeconds(shake * 0.75);
    EXPECT_EQ(CameraAt(), rest) << "the due shake lasts half as long";
    // Lets the due glow run out, otherwise the check that the opponent's turn shows no glow would
    // see this one.
    app->StepSeconds(Cam().glowSpeed);

    OpponentsTurn();
    device->vibrations.clear();
    app->StepWith([&] { hole.PlayPocketEffect(Puck(CoinType::B)); });
    EXPECT_FALSE(Glow().gameObject()->activeSelf());
    EXPECT_TRUE(device->vibrations.empty());
    // A shake would displace the camera once frames run, so one more step is taken before its
    // position is compared.
    app->Step();
    EXPECT_EQ(CameraAt(), rest);
}

// The failed cover has its own gradient, read after one frame at the same fraction of the glow
// time as the pocket glows.
TEST_F(BoardFeedback, AFailedQueenCoverGlowsInItsOwnColours) {
    app->StepWith([&] { Cam().KingCoverFailBoardGlow(); });
    EXPECT_TRUE(Glow().gameObject()->activeSelf());
    EXPECT_EQ(Glow().color(), Cam().KingCoverFailGlow.Evaluate(1.0f / 60.0f / Cam().glowSpeed));
}

// One marker value with what it should show. The size step is used for shown rows alone; for
// hidden and blocked rows it is just a filler.
struct MarkerRow {
    int value;
    bool shown, blocked;
    float sizeStep;  // from the size at 2 towards the size at 4
};

TEST_F(BoardFeedback, AMarkerShowsTwoToFourInItsSizeAndColourAndBlocksFromFive) {
    HoleObjectAnimations& marker = *board->holes[0]->holeObjectAnimations;
    const BoardFeedbackLook look = BoardFeedbackLook::Load();
    // The size pair holds the scale at value 2 in x and the scale at value 4 in y, the two ends
    // between which the rows interpolate.
    marker.size = {look.markerSize[0], look.markerSize[1]};
    for (const MarkerRow row : {MarkerRow{0, false, false, 0}, MarkerRow{1, false, false, 0}, MarkerRow{2, true, false, 0},
                                MarkerRow{3, true, false, 0.4f}, MarkerRow{4, true, false, 1}, MarkerRow{5, false, true, 0},
                                MarkerRow{9, false, true, 0}}) {
        SCOPED_TRACE(row.value);
        marker.SetIndex(row.value);
        EXPECT_EQ(marker.currentIndex, row.value);
        EXPECT_EQ(marker.isActive, row.shown);
        EXPECT_EQ(marker.multiplier->activeSelf(), row.shown);
        EXPECT_EQ(marker.blocker->activeSelf(), row.blocked);
        // Hidden rows have no size or colour to check, and for values 0 and 1 the colour index
        // below, value - 2, would wrap round to a huge number.
        if (!row.shown) continue;
        // For value 3 this gives the size at 2 plus 0.4 of the difference, so the growth is not
        // linear in the value.
        const float scale = marker.size.x + (marker.size.y - marker.size.x) * row.sizeStep;
        EXPECT_NEAR(marker.spriteParent->localScale().x, scale, 1e-5f);
        EXPECT_EQ(marker.glowCircle->color(), marker.glowColors[static_cast<std::size_t>(row.value - 2)]);
    }
    // An authored list short of the value's entry leaves the marker hidden.
    marker.glowColors.resize(1);
    // Value 3 needs colour entry 1, but the list now holds entry 0 alone.
    marker.SetIndex(3);
    EXPECT_FALSE(marker.isActive);
    EXPECT_FALSE(marker.multiplier->activeSelf());
}

// The board's markers come in one pocket after another, 0.15 s apart, at streak + 1.
TEST_F(BoardFeedback, TheStreakBringsTheMarkersInOnePocketAfterAnother) {
    HoleObjectIntroAnimation& intro = *board->holeObjectIntroAnimation;
    app->StepWith([&] { board->SetHoles(0); });
    // A second is longer than the whole sequence of four markers, so a marker that wrongly came in
    // late would be caught too.
    app->StepSeconds(1.0);
    for (const auto& marker : intro.holeObjectAnimations) EXPECT_FALSE(marker->multiplier->activeSelf());

    for (const int streak : {1, 2}) {
        SCOPED_TRACE(streak);
        // The second round starts from the markers the first one left showing. The time bounds
        // below hold only if they are hidden again before the new sequence.
        app->StepWith([&] { board->SetHoles(streak); });
        const double start = app->time().time();
        std::vector<double> shownAt(4, -1.0);
        // Looks at the markers as the frames pass and keeps the first time each is seen active; -1
        // stands for not seen yet. The last marker ends the wait.
        app->StepUntil([&] {
            for (std::size_t i = 0; i < 4; ++i)
                if (shownAt[i] < 0 && intro.holeObjectAnimations[i]->multiplier->activeSelf()) shownAt[i] = app->time().time() - start;
            return shownAt[3] >= 0;
        }, 120);
        for (std::size_t i = 0; i < 4; ++i) {
            // Each wait ends on a whole frame, so a step may take one frame more.
            EXPECT_GE(shownAt[i], 0.15 * static_cast<double>(i) - 1e-6) << i;
            // For the last marker, i = 3, the allowed span runs from 0.45 s to 0.5 s: three waits
            // of 0.15 s, each up to a frame longer.
            EXPECT_LE(shownAt[i], (0.15 + 1.0 / 60.0) * static_cast<double>(i) + 1e-6) << i;
            EXPECT_EQ(intro.holeObjectAnimations[i]->currentIndex, streak + 1);
            EXPECT_EQ(board->holes[i]->holeObjectAnimations.get(), intro.holeObjectAnimations[i].get());
        }
        // Streak 1 shows value 2 at the small end of the size range, streak 2 shows value 3 at 0.4
        // of the way.
        const float scale = intro.size.x + (intro.size.y - intro.size.x) * (streak == 1 ? 0.0f : 0.4f);
        EXPECT_NEAR(intro.holeObjectAnimations[3]->spriteParent->localScale().x, scale, 1e-5f);
    }
    app->StepWith([&] { board->ResetMultipliers(); });
    for (const auto& marker : intro.holeObjectAnimations) EXPECT_FALSE(marker->multiplier->activeSelf());
}

}  // namespace
