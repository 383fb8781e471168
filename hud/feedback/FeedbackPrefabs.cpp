/*
 * Builds the match screen's feedback nodes in code and wires them to their view components. Each
 * Create function makes a root under the given parent, adds the view, draws the parts and stores
 * them in the view's fields, so a view finds its labels, sprites and animator ready when it first
 * runs. Animator states are registered under the names the views hold, which ties the clips made
 * here to those names. Parts that wait for an event are left inactive; the pocket feedback root
 * alone stays active, because its view does nothing while it is hidden.
 */
#include "hud/feedback/FeedbackPrefabs.h"

#include <memory>
#include <string>

#include "engine/anim/Animation.h"
#include "engine/object/GameObject.h"
#include "engine/render/ArtKit.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "hud/HudParts.h"
#include "hud/feedback/CricketScoreView.h"
#include "hud/feedback/FeedbackLook.h"
#include "hud/feedback/PocketFeedbackView.h"
#include "hud/feedback/PointValuesView.h"
#include "hud/feedback/PopoutPrefabs.h"
#include "hud/feedback/RemainingBalls.h"
#include "hud/feedback/ScoreMultiplierFeedbackView.h"
#include "hud/feedback/ScreenBurst.h"
#include "hud/feedback/TargetBannerView.h"
#include "menus/anim/AnimateScaleWithCurve.h"
#include "menus/anim/AnimationLibrary.h"
#include "menus/view/TimedAnimationPopup.h"

namespace Prefabs {

namespace {

using namespace Kovra::Verivi;
using Engine::ClipProperty;
using Engine::Color;
using Engine::RectTransform;
using HudParts::Flat;
using HudParts::Label;
using HudParts::Node;
using HudParts::Stretched;

constexpr float kScoreRow = 575.0f;  // the scoreboard and the points table, between the panels and the board
constexpr Color kPanel{0.12f, 0.08f, 0.05f, 0.92f};
constexpr Color kGold{1.0f, 0.82f, 0.3f, 1.0f};
constexpr float kIconSize = 58.0f;

// Gives null when there is no art kit, so callers must accept an image without a sprite. The fill
// is inset by 2 pixels and the rim's rectangle by 3, which keeps the 2.5 pixel stroke inside the
// bitmap: at 64 × 64 the fill spans 2 to 62 and the rim 3 to 61.
Engine::SpritePtr Rounded(const std::string& key, int w, int h, float radius, Color fill, Color rim) {
    Engine::ArtKit* art = HudParts::Art();
    if (art == nullptr) return nullptr;
    return Engine::Sprite::Create(art->Get(key, w, h, [w, h, radius, fill, rim](Engine::Image& img) {
        Engine::Paint::FillRoundedRect(img, 2, 2, w - 4.0f, h - 4.0f, radius, fill);
        Engine::Paint::StrokeRoundedRect(img, 3, 3, w - 6.0f, h - 6.0f, radius, 2.5f, rim);
    }));
}

// A pop: from nothing past full size and back, then held.
std::shared_ptr<Engine::AnimationClip> PopClip(const std::string& name, float length, const std::string& path = "") {
    // The keys scale with the length: at 0.3 s the size peaks at 1.2 after 0.18 s and is back at 1
    // when the clip ends. The last key must stay 1, as the clip does not loop and its final size
    // is the one that is kept.
    const Engine::AnimationCurve pop{{0.0f, 0.0f, 0, 0}, {0.6f * length, 1.2f, 0, 0}, {length, 1.0f, 0, 0}};
    return std::make_shared<Engine::AnimationClip>(
        Engine::AnimationClip{name, length, false, {{path, ClipProperty::ScaleX, pop}, {path, ClipProperty::ScaleY, pop}}, {}});
}

// A fade of the object's canvas group from shown to gone.
std::shared_ptr<Engine::AnimationClip> FadeClip(const std::string& name, float length) {
    // Alpha and scale share one length, so the object has grown to 1.25 at the moment it is fully
    // transparent. The animated object needs a CanvasGroup for the alpha track to act on.
    const Engine::AnimationCurve fade{{0.0f, 1.0f, 0, 0}, {length, 0.0f, 0, 0}};
    const Engine::AnimationCurve swell{{0.0f, 1.0f, 0, 0}, {length, 1.25f, 0, 0}};
    return std::make_shared<Engine::AnimationClip>(Engine::AnimationClip{
        name, length, false, {{"", ClipProperty::GroupAlpha, fade}, {"", ClipProperty::ScaleX, swell}, {"", ClipProperty::ScaleY, swell}}, {}});
}

// Makes the icons that PocketFeedbackView lends out for flights, all sharing one sprite. The count
// is the number of flights of that type that can run at once; with a count of zero the pool is
// empty and FreeIcon finds nothing.
std::vector<Engine::Ref<Engine::UI::Image>> Pool(const char* name, Engine::Transform* parent, int count, Engine::SpritePtr sprite) {
    std::vector<Engine::Ref<Engine::UI::Image>> pool;
    for (int i = 0; i < count; ++i) {
        RectTransform* icon = Node(name, parent, {kIconSize, kIconSize});
        pool.emplace_back(Flat(icon, Color::white(), false, sprite));
        // Inactive is the mark of a free icon: FreeIcon hands out only icons that are switched
        // off, so one left on here would never fly.
        icon->gameObject()->SetActive(false);
    }
    return pool;
}

// Two looks of one multiplier's badge: a plain figure, and the figure on a burst of its colour.
std::vector<Engine::Ref<Engine::GameObject>> BadgeLooks(Engine::Transform* parent, int value, Color colour) {
    // The order matters to whoever indexes the result: entry 0 is the plain figure and entry 1 the
    // one with the glow. For value 2 the nodes are named "x2-0" and "x2-1".
    std::vector<Engine::Ref<Engine::GameObject>> looks;
    const std::string figure = std::string("x").append(std::to_string(value));
    for (int look = 0; look < 2; ++look) {
        RectTransform* node = Node(figure + std::string("-").append(std::to_string(look)), parent, {300, 200});
        if (look == 1) {
            // Works on a copy, so that only the glow is translucent. In this look the glow carries
            // the multiplier's colour and the figure on it turns white, which keeps the two apart.
            Color soft = colour;
            soft.a = 0.7f;
            Flat(Node("Glow", node, {300, 220}), soft, false, SoftGlow());
        }
        Label("Figure", node, {300, 180}, {0, 0}, look == 0 ? 120 : 110, look == 0 ? colour : Color::white())->text = figure;
        node->gameObject()->SetActive(false);
        looks.emplace_back(node->gameObject());
    }
    return looks;
}

ScoreMultiplierFeedbackView* MultiplierBadge(Engine::Transform* parent, const FeedbackLook& look) {
    RectTransform* root = Node("ScoreMultiplierFeedback", parent, {320, 220}, {0, 330});
    // The alpha track of the motion clip works through this group, which fades the figure and its
    // glow together instead of image by image.
    root->gameObject()->AddComponent<Engine::CanvasGroup>();
    auto* view = root->gameObject()->AddComponent<ScoreMultiplierFeedbackView>();
    // The first row with the value wins, and a value the look does not list comes out white
    // instead of failing.
    const auto colourOf = [&look](int m) {
        for (const MultiplierLook& row : look.multiplier)
            if (row.value == m) return FeedbackLook::ColourOf(row.colour);
        return Color::white();
    };
    view->x2 = BadgeLooks(root, 2, colourOf(2));
    view->x3 = BadgeLooks(root, 3, colourOf(3));
    view->x4 = BadgeLooks(root, 4, colourOf(4));
    // Pops in, holds, and fades as its second ends.
    const Engine::AnimationCurve pop{{0.0f, 0.0f, 0, 0}, {0.15f, 1.25f, 0, 0}, {0.3f, 1.0f, 0, 0}, {1.0f, 1.0f, 0, 0}};
    // Alpha holds at 1 until 0.7 s. As the pop has settled at 0.3 s, the figure stands still and
    // fully visible for 0.4 s before the last 0.3 s fade it out.
    const Engine::AnimationCurve fade{{0.0f, 1.0f, 0, 0}, {0.7f, 1.0f, 0, 0}, {1.0f, 0.0f, 0, 0}};
    auto* animator = root->gameObject()->AddComponent<Engine::Animator>();
    animator->AddState(ScoreMultiplierFeedbackView::MOTION_STATE,
                       std::make_shared<Engine::AnimationClip>(Engine::AnimationClip{
                           ScoreMultiplierFeedbackView::MOTION_STATE, 1.0f, false,
                           {{"", ClipProperty::ScaleX, pop}, {"", ClipProperty::ScaleY, pop}, {"", ClipProperty::GroupAlpha, fade}}, {}}));
    // Despite its name, this field takes the animator that owns the clip, not the clip.
    view->animationClip = animator;
    root->gameObject()->SetActive(false);
    return view;
}

// Has an out state but no in state: the effect appears at full size once its root is switched on,
// then swells and fades in 0.35 s. The caption is fixed here, while the count label is left for
// the view to fill.
RemainingBalls* BallsLeftEffect(Engine::Transform* parent) {
    RectTransform* root = Node("RemainingBalls", parent, {520, 300}, {0, 120});
    root->gameObject()->AddComponent<Engine::CanvasGroup>();
    auto* view = root->gameObject()->AddComponent<RemainingBalls>();
    Flat(Node("Glow", root, {560, 340}), {1, 0.45f, 0.2f, 0.6f}, false, SoftGlow());
    view->remainingBallsCount = Label("Count", root, {300, 180}, {0, 30}, 150, kGold);
    Label("Caption", root, {500, 70}, {0, -95}, 50)->text = "Balls Left";
    auto* animator = root->gameObject()->AddComponent<Engine::Animator>();
    animator->AddState(RemainingBalls::OUT_STATE, FadeClip(RemainingBalls::OUT_STATE, 0.35f));
    view->animator = animator;
    root->gameObject()->SetActive(false);
    return view;
}

}  // namespace

// Leaves its root active, since PocketFeedbackView starts no flight while its object is inactive.
// Only the pooled icons and the badge start hidden.
PocketFeedbackView* CreatePocketFeedback(Engine::Transform* parent, Engine::Canvas* canvas, const FeedbackLook& look) {
    RectTransform* root = Stretched("CoinPocketFeedbackView", parent);
    auto* view = root->gameObject()->AddComponent<PocketFeedbackView>();
    // The view needs the canvas to turn board points into canvas positions; without it, all of
    // them become zero.
    view->canvas = canvas;
    view->animationTime = look.animationTime;
    view->curveScale = FeedbackLook::CurveOf(look.curveScale);
    // The puck sprites of the sides replace these once the board knows them.
    view->imageCoinA = Pool("IconWhite", root, look.whiteIcons, Disc("feedback:icon:white", 64, {0.96f, 0.93f, 0.86f, 1}, {0.75f, 0.7f, 0.6f, 1}));
    view->imageCoinB = Pool("IconBlack", root, look.blackIcons, Disc("feedback:icon:black", 64, {0.1f, 0.09f, 0.09f, 1}, {0.3f, 0.3f, 0.3f, 1}));
    // The queen and golden icons keep the discs drawn here, because SetCoinSprite writes only to
    // the white and black pools. In the cricket variants PoolOf sends the queen to the golden
    // pool.
    view->imageCoinKing = Pool("IconQueen", root, look.queenIcons, Disc("feedback:icon:queen", 64, {0.82f, 0.1f, 0.12f, 1}, {0.55f, 0.05f, 0.05f, 1}));
    view->imageGoldenCoin = Pool("IconGolden", root, look.goldenIcons, Disc("feedback:icon:golden", 64, {0.93f, 0.72f, 0.16f, 1}, {0.7f, 0.5f, 0.08f, 1}));
    // The popouts and the queen burst are held as factories, and CreateAt makes a new object for
    // each event, so several can be on screen together. The badge below is a single object that is
    // used again.
    view->scorePopoutTemplate = ScorePopoutTemplate(look);
    view->cricketScorePopoutTemplate = CricketScorePopoutTemplate(look);
    view->queenCapturedTemplate = QueenCapturedTemplate();
    view->scoreMultiplierFeedbackView = MultiplierBadge(parent, look);
    return view;
}

CricketScoreView* CreateCricketScoreboard(Engine::Transform* parent, const FeedbackLook& look) {
    RectTransform* root = Node("CricketScore", parent, {860, 120}, {0, kScoreRow});
    auto* view = root->gameObject()->AddComponent<CricketScoreView>();
    // The picture is drawn at half the node's 860 × 120 in both directions, so its proportions
    // match and nothing is distorted.
    Flat(root, Color::white(), false, Rounded("feedback:scoreboard", 430, 60, 20, kPanel, kGold));
    view->scoreText = Label("Score", root, {260, 70}, {-290, 16}, 60, Color::white());
    RectTransform* balls = Node("Balls", root, {260, 44}, {-290, -36});
    view->ballsParent = Engine::Ref<Engine::GameObject>(balls->gameObject());
    view->ballsText = Label("Text", balls, {260, 44}, {0, 0}, 30, kGold);
    // The pulse swells the whole "Balls" node, text included, between 1 and 1.25. It is left
    // disabled and handed to the view; since it loops and does not disable itself, whoever enables
    // it must also stop it.
    auto* pulse = balls->gameObject()->AddComponent<AnimateScaleWithCurve>();
    pulse->startSize = Engine::Vector3::one();
    pulse->endSize = {1.25f, 1.25f, 1.0f};
    pulse->speed = 1.6f;
    pulse->animationCurve = AnimationLibrary::Curve("pulse");
    pulse->useLoop = true;
    pulse->disableScriptAfterAnimation = false;
    pulse->setEnabled(false);
    view->ballsScaleAnimation = pulse;
    view->targetText = Label("Target", root, {480, 36}, {140, 38}, 28, kGold);
    // Hidden on its own as well as through the root, so showing the scoreboard does not bring up
    // the target line.
    view->targetText->gameObject()->SetActive(false);
    // The chip is drawn white and coloured through the image's tint, so one sprite serves the red,
    // blue and green chips. The view keeps it along with the three colours.
    view->chipSprite = Rounded("feedback:chip", 64, 64, 18, Color::white(), {0.85f, 0.85f, 0.85f, 1});
    view->redBg = FeedbackLook::ColourOf(look.redChip);
    view->blueBg = FeedbackLook::ColourOf(look.blueChip);
    view->greenBg = FeedbackLook::ColourOf(look.greenChip);
    // Must come after the colours and the chip sprite are set, because each chip is built from the
    // view's greenBg and chipSprite.
    for (std::size_t i = 0; i < CricketScore::LAST_BALLS_SHOWN; ++i) {
        // Chips are 70 apart and 54 wide, which leaves gaps of 16: the centres run −75, −5, 65 and
        // on to the right. The first one starts at −102, clear of the score label that ends at
        // −160.
        RectTransform* chip = Node(std::string("Ball").append(std::to_string(i)), root, {54, 54}, {-75.0f + 70.0f * static_cast<float>(i), -16});
        view->lastSixBallsBg[i] = Flat(chip, view->greenBg, false, view->chipSprite);
        view->lastSixBallsText[i] = Label("Text", chip, {54, 50}, {0, 0}, 26, Color::white());
        chip->gameObject()->SetActive(false);
    }
    // A child of the parent and not of the scoreboard, so it is placed from the parent's centre
    // and its visibility does not depend on the scoreboard's root.
    view->remainingBallsFx = BallsLeftEffect(parent);
    root->gameObject()->SetActive(false);
    return view;
}

TargetBannerView* CreateTargetBanner(Engine::Transform* parent) {
    RectTransform* root = Node("CricketTarget", parent, {900, 420}, {0, 200});
    auto* view = root->gameObject()->AddComponent<TargetBannerView>();
    // Two nodes share the work: the root is switched on and off, while the panel inside it carries
    // the animator and takes the scaling.
    RectTransform* panel = Node("Banner", root, {900, 420});
    Flat(panel, Color::white(), false, Rounded("feedback:banner", 300, 140, 30, kPanel, kGold));
    view->scoreParent = Engine::Ref<Engine::Transform>(panel);
    view->scoreText = Label("Score", panel, {860, 90}, {0, 140}, 72, Color::white());
    view->targetText = Label("Target", panel, {860, 80}, {0, 55}, 60, kGold);
    view->_needToWinText = Label("Need", panel, {860, 70}, {0, -25}, 42, Color::white());
    view->_countDownText = Label("CountDown", panel, {200, 110}, {0, -125}, 96, kGold);
    // The burst hangs under the parent, so the panel's scaling does not squeeze it and switching
    // off the banner's root does not cut it short.
    view->targetSetPS = Burst(parent, 260, 12, kGold);
    auto* animator = panel->gameObject()->AddComponent<Engine::Animator>();
    animator->AddState(TargetBannerView::IN_STATE, PopClip(TargetBannerView::IN_STATE, 0.3f));
    // Shrinks only to 0.85 and leaves alpha alone, so the panel is still visible when the out
    // state ends. It takes switching off the root to make the banner disappear.
    const Engine::AnimationCurve squeeze{{0.0f, 1.0f, 0, 0}, {0.3f, 0.85f, 0, 0}};
    animator->AddState(TargetBannerView::OUT_STATE,
                       std::make_shared<Engine::AnimationClip>(Engine::AnimationClip{
                           TargetBannerView::OUT_STATE, 0.3f, false, {{"", ClipProperty::ScaleX, squeeze}, {"", ClipProperty::ScaleY, squeeze}}, {}}));
    view->animator = animator;
    root->gameObject()->SetActive(false);
    return view;
}

PointValuesView* CreatePointValues(Engine::Transform* parent) {
    // Takes the same row and centre as the cricket scoreboard, so the two would cover each other
    // if both were active.
    RectTransform* root = Node("PucksPointInfoPanel", parent, {760, 110}, {0, kScoreRow});
    auto* view = root->gameObject()->AddComponent<PointValuesView>();
    Flat(root, Color::white(), false, Rounded("feedback:points", 380, 55, 22, kPanel, kGold));
    // Keys and colours repeat those of the icon pools in CreatePocketFeedback, so that the table
    // shows the pucks that fly. A colour changed in one place has to be changed in the other too.
    const struct {
        CoinType type;
        const char* key;
        Color body, rim;
    } rows[] = {{CoinType::A, "feedback:icon:white", {0.96f, 0.93f, 0.86f, 1}, {0.75f, 0.7f, 0.6f, 1}},
                {CoinType::B, "feedback:icon:black", {0.1f, 0.09f, 0.09f, 1}, {0.3f, 0.3f, 0.3f, 1}},
                {CoinType::KING, "feedback:icon:queen", {0.82f, 0.1f, 0.12f, 1}, {0.55f, 0.05f, 0.05f, 1}}};
    // The bound is the length of rows, so a fourth puck needs both changed, and a new spacing as
    // well: centres at −240, 0 and 240 with 230 wide rows already fill −355 to 355 of the 760 wide
    // panel.
    for (int i = 0; i < 3; ++i) {
        RectTransform* row = Node(std::string("Puck").append(std::to_string(i)), root, {230, 90}, {-240.0f + 240.0f * static_cast<float>(i), 0});
        Flat(Node("Icon", row, {64, 64}, {-55, 0}), Color::white(), false, Disc(rows[i].key, 64, rows[i].body, rows[i].rim));
        // The text box begins at −25, right where the icon ends at −23. Left alignment therefore
        // keeps the figure beside its puck whatever its number of digits.
        Engine::Text* points = Label("Points", row, {130, 70}, {40, 0}, 48, kGold, Engine::TextAnchor::MiddleLeft);
        view->puckPointInfos.push_back({rows[i].type, Engine::Ref<Engine::GameObject>(row->gameObject()), Engine::Ref<Engine::Text>(points)});
    }
    root->gameObject()->SetActive(false);
    return view;
}

TimedAnimationPopup* CreateWicketPopup(Engine::Transform* parent) {
    RectTransform* root = Node("WicketPopup", parent, {700, 260}, {0, 120});
    auto* popup = root->gameObject()->AddComponent<TimedAnimationPopup>();
    Flat(Node("Glow", root, {760, 320}), {0.9f, 0.15f, 0.1f, 0.65f}, false, SoftGlow());
    Label("Text", root, {700, 200}, {0, 0}, 130, Color::white())->text = "WICKET!";
    auto* animator = root->gameObject()->AddComponent<Engine::Animator>();
    // The same name must stand in the state, the clip and inAnimationName, or the popup would ask
    // for a state the animator lacks.
    animator->AddState("WicketIn", PopClip("WicketIn", 0.3f));
    popup->animator = animator;
    popup->inAnimationName = "WicketIn";
    // Longer than the 0.3 s pop, so the word stands at full size for the remaining 0.7 s. It
    // equals PocketFeedbackView::WICKET_TIME, the time a wicket is given in the popup queue.
    popup->inTime = 1.0f;
    root->gameObject()->SetActive(false);
    return popup;
}

}  // namespace Prefabs
