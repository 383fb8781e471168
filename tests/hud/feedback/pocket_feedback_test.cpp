/*
 * Tests the view that answers a pocketed puck on the screen: pooled icons that fly to a panel,
 * score popouts, the queen's burst, the multiplier badge and the queued cricket effects. A fixture
 * builds the view and a real team panel on a canvas, and the tests hand it pucks from the board.
 * The variant chooses between an icon and points, while the puck's type and multiplier choose the
 * details. Icons are reused and count as busy while active, whereas popouts and bursts are found
 * as children of the view.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "board/table/Coin.h"
#include "core/assets/AssetManager.h"
#include "engine/object/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "hud/HudParts.h"
#include "hud/TeamPanelLook.h"
#include "hud/TeamPanelPrefab.h"
#include "hud/TeamPanelView.h"
#include "hud/feedback/CricketScorePopout.h"
#include "hud/feedback/FeedbackLook.h"
#include "hud/feedback/FeedbackPrefabs.h"
#include "hud/feedback/PocketFeedbackView.h"
#include "hud/feedback/ScoreMultiplierFeedbackView.h"
#include "hud/feedback/ScorePopout.h"
#include "menus/view/TimedAnimationPopup.h"
#include "rules/FreeStyleVeriviGame.h"
#include "tests/rules/VariantFixture.h"

namespace {

using namespace Kovra::Verivi;
using VariantTesting::VariantFixture;

// The match screen's feedback over a canvas, with the white side's real panel; the board camera
// of the fixture's board converts board points.
struct PocketFeedback : VariantFixture<FreeStyleVeriviGame> {
    Engine::Canvas* canvas = nullptr;
    PocketFeedbackView* view = nullptr;
    TeamPanelView* whitePanel = nullptr;

    // The canvas comes first because the view and the panel are both placed under it, and the view
    // also needs it to convert positions. The view is then registered with the match screen, and
    // one frame runs before a test begins.
    void SetUp() override {
        VariantFixture::SetUp();
        auto* root = Engine::GameObject::Create<Engine::RectTransform>("Canvas");
        canvas = root->AddComponent<Engine::Canvas>();
        view = Prefabs::CreatePocketFeedback(root->transform(), canvas, FeedbackLook::Load());
        whitePanel = Prefabs::CreateTeamPanel("PanelLeft", root->transform(), {-275, 830}, TeamPanelLook::Load());
        screen->coinPocketFeedbackView = view;
        app->Step();
    }

    // An icon is active while in use, so this is the number taken from the pool.
    int ActiveIn(const std::vector<Engine::Ref<Engine::UI::Image>>& pool) const {
        int n = 0;
        for (const auto& icon : pool) n += icon->gameObject()->activeSelf();
        return n;
    }
    // Collects the view's direct children that carry the component, in child order. The newest is
    // expected at the back.
    template <class T>
    std::vector<T*> Made() const {
        std::vector<T*> found;
        for (int i = 0; i < view->transform()->childCount(); ++i)
            if (auto* c = view->transform()->GetChild(i)->GetComponent<T>()) found.push_back(c);
        return found;
    }
    // Bursts are recognised by their object's name, so renaming that object would make this count
    // zero.
    int Bursts() const {
        int n = 0;
        for (int i = 0; i < view->transform()->childCount(); ++i) n += view->transform()->GetChild(i)->gameObject()->name() == "QueenCaptured";
        return n;
    }
    // Takes a puck from the board and sets its values. The 7 points differ from the fixed 10 and
    // 50 expected in free style, so a popout shows which source its score came from.
    Coin* Puck(CoinType type, int multiplier) {
        Coin* coin = type == CoinType::KING ? King() : OnBoardOfType(type, 1).front();
        coin->multiplier = multiplier;
        coin->points = 7;
        return coin;
    }
};

// The icon pool a case expects to be used, with None for variants that show points instead.
enum class Pool { None, White, Black, Queen, Golden };

// One puck in one variant with everything it should and should not trigger.
struct RouteCase {
    const char* name;
    VeriviGame variant;
    CoinType coin;
    int multiplier;
    Pool icon;
    int popoutPoints;  // -1: no popout
    bool badge;
    bool burst;
};

class Routing : public PocketFeedback, public ::testing::WithParamInterface<RouteCase> {};

// White is this phone's side in the fixture, so only white pucks show the multiplier badge.
TEST_P(Routing, APocketedPuckFliesItsIconOrItsPointsAndTheQueenBursts) {
    const RouteCase& c = GetParam();
    variant.veriviGame = c.variant;
    Coin* coin = Puck(c.coin, c.multiplier);
    // The panel is passed along because it supplies the end point of the flight.
    app->StepWith([&] { view->Show(coin, coin->transform()->position(), whitePanel); });

    const struct {
        Pool pool;
        const std::vector<Engine::Ref<Engine::UI::Image>>& icons;
    } pools[] = {{Pool::White, view->imageCoinA}, {Pool::Black, view->imageCoinB}, {Pool::Queen, view->imageCoinKing},
                 {Pool::Golden, view->imageGoldenCoin}};
    // All four pools are counted, so an icon taken from a wrong pool fails as well as a missing
    // one. No row expects the golden pool, which must therefore stay unused.
    for (const auto& p : pools) EXPECT_EQ(ActiveIn(p.icons), p.pool == c.icon ? 1 : 0) << static_cast<int>(p.pool);
    const std::vector<ScorePopout*> popouts = Made<ScorePopout>();
    ASSERT_EQ(popouts.size(), c.popoutPoints >= 0 ? 1u : 0u);
    if (!popouts.empty()) {
        // Score and multiplier are handed over separately: 7 points at multiplier 3 stay 7 here,
        // with 3 beside them.
        EXPECT_EQ(popouts[0]->scoreCount, c.popoutPoints);
        EXPECT_EQ(popouts[0]->mutiplierScoreCount, c.multiplier);
        const Engine::Vector3 end = whitePanel->scorePoints->transform()->position();
        EXPECT_NEAR(popouts[0]->endPoint.x, end.x, 1e-3f);
        EXPECT_NEAR(popouts[0]->endPoint.y, end.y, 1e-3f);
    }
    // In the rows the badge needs both the own colour and a multiplier above 1: white at 3 shows
    // it, black at 3 and white at 1 do not.
    EXPECT_EQ(view->scoreMultiplierFeedbackView->gameObject()->activeSelf(), c.badge);
    EXPECT_EQ(Bursts(), c.burst ? 1 : 0);
}

// Black and white and disc pool fly an icon, free style shows 10 for black and 50 for the queen,
// and cricket style shows the puck's own points. The queen bursts in black and white and in free
// style but not in cricket style.
INSTANTIATE_TEST_SUITE_P(
    Variants, Routing,
    ::testing::Values(RouteCase{"BlackAndWhiteWhite", VeriviGame::BLACK_AND_WHITE, CoinType::A, 1, Pool::White, -1, false, false},
                      RouteCase{"BlackAndWhiteQueen", VeriviGame::BLACK_AND_WHITE, CoinType::KING, 1, Pool::Queen, -1, false, true},
                      RouteCase{"DiscPoolBlack", VeriviGame::DISC_POOL, CoinType::B, 1, Pool::Black, -1, false, false},
                      RouteCase{"FreeStyleBlackIsTen", VeriviGame::FREE_STYLE, CoinType::B, 1, Pool::None, 10, false, false},
                      RouteCase{"FreeStyleQueenIsFifty", VeriviGame::FREE_STYLE, CoinType::KING, 1, Pool::None, 50, false, true},
                      RouteCase{"CricketStyleOwnAtThree", VeriviGame::CRICKET_STYLE, CoinType::A, 3, Pool::None, 7, true, false},
                      RouteCase{"CricketStyleOtherAtThree", VeriviGame::CRICKET_STYLE, CoinType::B, 3, Pool::None, 7, false, false},
                      RouteCase{"CricketStyleOwnAtOne", VeriviGame::CRICKET_STYLE, CoinType::A, 1, Pool::None, 7, false, false},
                      RouteCase{"CricketStyleQueenNoBurst", VeriviGame::CRICKET_STYLE, CoinType::KING, 2, Pool::None, 7, false, false}),
    [](const auto& named) { return std::string(named.param.name); });

// The pocketing flight lands on the side's puck image (the queen on its holder), pulses, and
// goes back to its pool.
TEST_F(PocketFeedback, TheIconLandsOnThePanelPulsesAndReturnsToItsPool) {
    variant.veriviGame = VeriviGame::BLACK_AND_WHITE;
    for (const CoinType type : {CoinType::A, CoinType::KING}) {
        SCOPED_TRACE(static_cast<int>(type));
        Coin* coin = Puck(type, 1);
        app->StepWith([&] { view->Show(coin, coin->transform()->position(), whitePanel); });
        Engine::UI::Image* icon = (type == CoinType::A ? view->imageCoinA : view->imageCoinKing)[0].get();
        ASSERT_TRUE(icon->gameObject()->activeSelf());
        // Stops 0.05 s after landing, when the icon has reached its target but is still in its
        // arrival pulse.
        app->StepSeconds(view->animationTime + 0.05);
        const Engine::Vector3 target =
            type == CoinType::A ? whitePanel->imageCoinType->transform()->position() : whitePanel->cgKingHolder->transform()->position();
        EXPECT_NEAR(icon->transform()->position().x, target.x, 0.5f);
        EXPECT_NEAR(icon->transform()->position().y, target.y, 0.5f);
        EXPECT_NE(icon->transform()->localScale().x, 1.0f) << "no arrival pulse";
        // The pulse was already 0.05 s old, so stepping its whole length passes its end.
        app->StepSeconds(PocketFeedbackView::ARRIVAL_PULSE);
        EXPECT_FALSE(icon->gameObject()->activeSelf());
    }
}

// Both returns fly without the pulse and call back once, true, when the icon lands.
TEST_F(PocketFeedback, AReturnedPuckFliesBackWithoutPulseAndThenShows) {
    variant.veriviGame = VeriviGame::BLACK_AND_WHITE;
    // Covers both overloads, one starting at a panel and one at a board point. The second round
    // takes entry 0 of the pool again, which works only if the first gave it back.
    for (const bool fromPanel : {true, false}) {
        SCOPED_TRACE(fromPanel ? "from the panel" : "from its spot");
        std::vector<bool> done;
        const Engine::Vector3 spot{1.0f, -1.0f, 0.0f};
        app->StepWith([&] {
            auto record = [&done](bool landed) { done.push_back(landed); };
            if (fromPanel) view->Show(CoinType::B, whitePanel, spot, record);
            else view->Show(CoinType::B, Engine::Vector3{-2.0f, 2.0f, 0.0f}, spot, record);
        });
        Engine::UI::Image* icon = view->imageCoinB[0].get();
        ASSERT_TRUE(icon->gameObject()->activeSelf());
        // The largest scale seen during the flight; staying at exactly 1 means that no pulse
        // played at any sampled frame.
        float largest = 0.0f;
        ASSERT_TRUE(app->StepUntil([&] {
            largest = std::max(largest, icon->transform()->localScale().x);
            return !done.empty();
        }, 60));
        // Comparing the whole list checks both that the call came once and that it reported
        // success.
        EXPECT_EQ(done, std::vector<bool>{true});
        EXPECT_FLOAT_EQ(largest, 1.0f);
        EXPECT_FALSE(icon->gameObject()->activeSelf());
    }
}

TEST_F(PocketFeedback, AnExhaustedPoolShowsNoIconButTheRestStillRuns) {
    variant.veriviGame = VeriviGame::BLACK_AND_WHITE;
    // Switching the icons on by hand marks them as taken, which leaves the pool without a free
    // one.
    for (const auto& icon : view->imageCoinKing) icon->gameObject()->SetActive(true);
    Coin* queen = Puck(CoinType::KING, 1);
    app->StepWith([&] { view->Show(queen, queen->transform()->position(), whitePanel); });
    EXPECT_EQ(Bursts(), 1) << "the queen burst still shows";
    // A return with no free icon shows the puck at once.
    for (const auto& icon : view->imageCoinA) icon->gameObject()->SetActive(true);
    std::vector<bool> done;
    // Called outside any step, and the result is checked without running a frame: the callback has
    // to arrive before Show returns, or the caller would wait for a flight that never starts.
    view->Show(CoinType::A, Engine::Vector3{}, Engine::Vector3{1, 1, 0}, [&done](bool landed) { done.push_back(landed); });
    EXPECT_EQ(done, std::vector<bool>{true});
}

// The board camera frames 13.2 world units across the 1080-pixel width, centred on the board, and
// the canvas is the 1080 × 1920 reference: one world unit is 1080 / 13.2 canvas units either way.
TEST_F(PocketFeedback, ABoardPointBecomesACanvasPositionFromTheScreenCentre) {
    Engine::Camera* camera = Engine::Camera::main();
    ASSERT_NE(camera, nullptr);
    // The camera gets the reference size before the canvas refreshes, so that both work with the
    // same screen when points are converted.
    camera->setPixelSize(1080, 1920);
    canvas->Refresh();
    constexpr float kUnit = 1080.0f / 13.2f;
    // With about 81.8 canvas units to a world unit, 6.6 is half of the 13.2 framed and lands on
    // the right edge at 540, and (2, -3) lands near (163.6, -245.5). Up stays positive in both
    // systems.
    const struct {
        Engine::Vector3 world;
        float x, y;
    } rows[] = {{{0, 0, 0}, 0, 0}, {{6.6f, 0, 0}, 540, 0}, {{2, -3, 0}, 2 * kUnit, -3 * kUnit}, {{-4.45f, 4.45f, 0}, -4.45f * kUnit, 4.45f * kUnit}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.x);
        const Engine::Vector3 at = view->GetScreenPosition(row.world);
        EXPECT_NEAR(at.x, row.x, 0.5f);
        EXPECT_NEAR(at.y, row.y, 0.5f);
        EXPECT_FLOAT_EQ(at.z, 0.0f);
    }
}

// Pool A or else pool B takes the puck picture of the index; one the list lacks takes entry 0.
TEST_F(PocketFeedback, SetCoinSpriteGivesThePoolItsPictureAndFallsBackToTheFirst) {
    const auto& sprites = AssetManager::Instance->puckSprites;
    // With fewer than two pictures, entry 1 could not be told from the fallback to entry 0.
    ASSERT_GE(sprites.size(), 2u);
    const struct {
        CoinType type;
        int index;
        // The picture expected after the fallback: index 7, meant to lie past the end, and -1 both
        // give entry 0. The queen's type is not A, so its row changes pool B.
        std::size_t entry;
    } rows[] = {{CoinType::A, 1, 1}, {CoinType::B, 0, 0}, {CoinType::A, 7, 0}, {CoinType::B, -1, 0}, {CoinType::KING, 1, 1}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.index);
        view->SetCoinSprite(row.type, row.index);
        const auto& pool = row.type == CoinType::A ? view->imageCoinA : view->imageCoinB;
        for (const auto& icon : pool) EXPECT_EQ(icon->sprite, sprites[row.entry]);
    }
}

// The cricket variant's queue: a wicket only holds the next turn for its popup; a run puck queues
// its popout, which shows the face value and flies to the scoreboard.
struct CricketFeedback : PocketFeedback {
    TimedAnimationPopup* wicket = nullptr;
    // Runs after the base setup because the popup needs its canvas. The popup is given to the
    // match screen, where the queued wicket action finds it.
    void SetUp() override {
        PocketFeedback::SetUp();
        variant.veriviGame = VeriviGame::CRICKET;
        wicket = Prefabs::CreateWicketPopup(canvas->transform());
        screen->wicketPopup = wicket;
    }
};

TEST_F(CricketFeedback, AWicketQueuesOnlyItsPopupAndARunItsPopoutWithTheFaceValue) {
    Coin* wicketPuck = OnBoardOfType(CoinType::B, 1).front();
    wicketPuck->cricketType = CricketCoinType::Wicket;
    // Empties the queue so that the count below covers this puck alone.
    popups->actions.clear();
    app->StepWith([&] { view->Show(wicketPuck, wicketPuck->transform()->position()); });
    ASSERT_EQ(popups->actions.size(), 1u);
    EXPECT_EQ(popups->actions[0].popUpType, PopUpType::Wicket);
    EXPECT_FLOAT_EQ(popups->actions[0].timeTakenByAction, PocketFeedbackView::WICKET_TIME);
    // A wicket holds the turn's time while it shows; the run popouts below are queued without
    // doing so.
    EXPECT_TRUE(popups->actions[0].stopTime);
    EXPECT_TRUE(Made<CricketScorePopout>().empty());
    // The queue waits for its start delay before running an action, so the popup is not looked for
    // earlier.
    app->StepSeconds(GamePlayPopupHandler::START_DELAY + 0.05);
    EXPECT_TRUE(wicket->gameObject()->activeSelf());

    // The face is the count the popout should show. It is not multiplied, as One at multiplier 2
    // still gives 1, but a multiplier of 0 gives 0 even for a Four.
    struct FaceCase {
        CricketCoinType type;
        int multiplier, face;
    };
    for (const FaceCase f : {FaceCase{CricketCoinType::Three, 3, 3}, FaceCase{CricketCoinType::Four, 0, 0}, FaceCase{CricketCoinType::One, 2, 1}}) {
        SCOPED_TRACE(static_cast<int>(f.type));
        Coin* run = OnBoardOfType(CoinType::A, 1).front();
        run->cricketType = f.type;
        run->multiplier = f.multiplier;
        // Gives the previous action time to run out before the queue is cleared and the next puck
        // is shown.
        app->StepSeconds(2.0);
        popups->actions.clear();
        app->StepWith([&] { view->Show(run, run->transform()->position()); });
        ASSERT_EQ(popups->actions.size(), 1u);
        EXPECT_EQ(popups->actions[0].popUpType, PopUpType::Score);
        EXPECT_FLOAT_EQ(popups->actions[0].timeTakenByAction, CricketScorePopout::time);
        EXPECT_FALSE(popups->actions[0].stopTime);
        // Showing the puck only queues the popout; the object itself appears when the queue
        // reaches the action.
        ASSERT_TRUE(app->StepUntil([&] { return !Made<CricketScorePopout>().empty(); }, 120));
        CricketScorePopout* popout = Made<CricketScorePopout>().back();
        EXPECT_EQ(popout->scoreCount, f.face);
        EXPECT_EQ(popout->mutiplierScoreCount, f.multiplier);
        // Long enough for this popout to be gone. If it were still there, the next round's wait
        // would end at once and check the old one.
        app->StepSeconds(3.0);
    }
}

}  // namespace

namespace {

// One look of the multiplier's own set shows, for a second; 4 and above take the x4 set.
TEST_F(PocketFeedback, TheMultiplierBadgeShowsOneLookOfItsSetForASecond) {
    ScoreMultiplierFeedbackView& badge = *view->scoreMultiplierFeedbackView;
    // Counts the active looks of a set; which one is shown is left open, just that there is one.
    const auto shownIn = [](const std::vector<Engine::Ref<Engine::GameObject>>& set) {
        int n = 0;
        for (const auto& look : set) n += look->activeSelf();
        return n;
    };
    const struct {
        int multiplier;
        int x2, x3, x4;
    } rows[] = {{2, 1, 0, 0}, {3, 0, 1, 0}, {4, 0, 0, 1}, {6, 0, 0, 1}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.multiplier);
        Coin* own = Puck(CoinType::A, row.multiplier);
        app->StepWith([&] { badge.Animate(*own); });
        ASSERT_TRUE(badge.gameObject()->activeSelf());
        EXPECT_EQ(shownIn(badge.x2), row.x2);
        EXPECT_EQ(shownIn(badge.x3), row.x3);
        EXPECT_EQ(shownIn(badge.x4), row.x4);
        // Checks both sides of the end: 0.1 s before it the badge still shows, and 0.05 s after it
        // the badge has closed.
        app->StepSeconds(ScoreMultiplierFeedbackView::SHOWN_SECONDS - 0.1);
        EXPECT_TRUE(badge.gameObject()->activeSelf());
        app->StepSeconds(0.15);
        EXPECT_FALSE(badge.gameObject()->activeSelf());
    }
    // A second badge restarts the second rather than closing with the first.
    Coin* own = Puck(CoinType::A, 2);
    app->StepWith([&] { badge.Animate(*own); });
    app->StepSeconds(0.6);
    app->StepWith([&] { badge.Animate(*own); });
    // Now 1.2 s after the first badge but 0.6 s after the second, so a closing time left over from
    // the first would already have hidden it.
    app->StepSeconds(0.6);
    EXPECT_TRUE(badge.gameObject()->activeSelf());
}

}  // namespace
