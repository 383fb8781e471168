// The two popups over the cards: a daily reward that pops its parts in over a dimmed screen, and a
// pause panel that slides in and closes on the back key.
#include "engine/object/GameObject.h"
#include "engine/ui/Canvas.h"
#include "menus/anim/AnimationLibrary.h"
#include "menus/anim/UIPerfectFill.h"
#include "menus/anim/PopUpAnimation.h"
#include "menus/anim/PopUpAnimationDataSO.h"
#include "menus/anim/PopUpInOutAnimation.h"
#include "menus/showcase/AnimationKitScene.h"
#include "menus/showcase/ShowcaseParts.h"

namespace Kovra::Verivi::Showcase {

namespace {

using Engine::Color;
using Engine::Ref;

constexpr Color kCream{0.97f, 0.94f, 0.86f, 1};

// Builds the middle part of the reward popup and returns it, so the caller can list it among the
// parts that pop in. The body is a child of the popup, and the progress bar a child of the body;
// REWARD_BAR_Y counts from the popup's origin, which is why the body's own y is subtracted from
// it.
Engine::RectTransform* RewardBody(Stage& stage, Engine::Transform* popup) {
    Engine::RectTransform* body = Node("Body", popup, {REWARD_BODY_SIZE.x, REWARD_BODY_SIZE.y}, REWARD_BODY_AT);
    Painted(body, stage.art.Card(static_cast<int>(REWARD_BODY_SIZE.x), static_cast<int>(REWARD_BODY_SIZE.y), kCream, {1.0f, 0.8f, 0.35f, 1}),
            kCream);
    Painted(Node("Chest", body, {170, 170}, {0, 70}), stage.art.Chest(170), {0.6f, 0.36f, 0.15f, 1});
    Label("Day", body, "Day 3 of 7", {400, 50}, {0, -40}, 32, {0.3f, 0.2f, 0.1f, 1});
    // The week's progress: half way.
    Engine::RectTransform* track = Node("Progress", body, {REWARD_BAR_WIDTH, 30}, {0, REWARD_BAR_Y - REWARD_BODY_AT.y});
    Painted(track, stage.art.Pill(static_cast<int>(REWARD_BAR_WIDTH), 30, {0.3f, 0.25f, 0.2f, 1}), {0.3f, 0.25f, 0.2f, 1});
    Engine::RectTransform* fillNode = Fill("Fill", track);
    // The mask cuts the coloured picture to the fill's rectangle. The picture always has the full
    // bar width, so a half-full bar shows its left half undistorted instead of a squeezed pill.
    fillNode->gameObject()->AddComponent<Engine::RectMask2D>();
    Engine::RectTransform* picture = Node("Picture", fillNode, {REWARD_BAR_WIDTH, 30});
    // Both anchors and the pivot sit at the middle of the left edge. With a centred anchor the
    // picture would slide as the fill's width changes, and the bar's round left end would be lost.
    picture->setAnchorMin({0, 0.5f});
    picture->setAnchorMax({0, 0.5f});
    picture->setPivot({0, 0.5f});
    Painted(picture, stage.art.Pill(static_cast<int>(REWARD_BAR_WIDTH), 30, REWARD_BAR_COLOR), REWARD_BAR_COLOR);
    auto* fill = fillNode->gameObject()->AddComponent<UIPerfectFill>();
    fill->totalWidth = REWARD_BAR_WIDTH;
    fill->rectTransform = fillNode;
    // Called last, once the full width and the transform to resize are set.
    fill->Fill(0.5f);
    return body;
}

// Builds the popup from back to front: the dim layer, the three parts that pop in, then the tap
// blocker over them. It ends hidden, and the director opens and closes it from then on.
void DailyReward(Stage& stage) {
    Engine::RectTransform* root = Fill("DailyRewardPopup", stage.popups);
    auto* popup = root->gameObject()->AddComponent<PopUpInOutAnimation>();
    popup->_popUpAnimationDataSO = PopUpAnimationDataSO::Load("menu");
    popup->_popUpCanvasGroup = root->gameObject()->AddComponent<Engine::CanvasGroup>();
    Engine::UI::Image* dim = Picture(Fill("Dim", root), nullptr, Color::clear());
    // The dim background takes the taps that would reach the cards.
    dim->raycastTarget = true;
    popup->_blackBG = dim;
    // The ribbon's centre lies 20 above the body's top edge. Being 96 high it reaches 48 down from
    // there, so it overlaps the body by 28; the claim button overlaps the bottom edge by the same
    // amount.
    Engine::RectTransform* ribbon = Node("Ribbon", root, {520, 96}, {0, REWARD_BODY_AT.y + REWARD_BODY_SIZE.y * 0.5f + 20});
    Painted(ribbon, stage.art.Pill(520, 96, {0.95f, 0.6f, 0.12f, 1}), {0.95f, 0.6f, 0.12f, 1});
    Label("Text", ribbon, "DAILY REWARD", {500, 70}, {0, 4}, 40);
    Engine::RectTransform* body = RewardBody(stage, root);
    Engine::Button* claim = PillButton(stage, "Claim", root, "Claim", {300, 96}, {0, REWARD_BODY_AT.y - REWARD_BODY_SIZE.y * 0.5f - 20},
                                       {0.2f, 0.75f, 0.35f, 1});
    // The parts are listed from top to bottom. The cast is unchecked and relies on the button's
    // object having a RectTransform, as UI nodes do.
    popup->SetObjects({Ref<Engine::RectTransform>(ribbon), Ref<Engine::RectTransform>(body),
                       Ref<Engine::RectTransform>(static_cast<Engine::RectTransform*>(claim->transform()))});
    Engine::UI::Image* blocker = Picture(Fill("TapBlocker", root), nullptr, Color::clear());
    blocker->raycastTarget = true;
    popup->_tapBlockerImage = blocker;
    // Comes after the data, canvas group, background, parts and blocker have been assigned, and
    // before the root is switched off.
    popup->InitPopup();
    blocker->gameObject()->SetActive(false);
    root->gameObject()->SetActive(false);

    Ref<PopUpInOutAnimation> target(popup);
    claim->onClick.Add([target] {
        if (target) target->HideView();
    });
    // Opens at 0.5 s, 10.5 s and so on, and the beat below closes it six seconds later. Tapping
    // Claim doesn't cancel that beat: after a tap at 3 s, HideView is still called again at 6.5 s.
    stage.director->Every(0.5f, 10.0f, [target] {
        if (target) target->ShowView(nullptr);
    });
    stage.director->Every(6.5f, 10.0f, [target] {
        if (target) target->HideView();
    });
}

// Builds the pause panel, with its content parked at y -1400. Resume and Home do the same thing
// here: both only hide the panel.
void PausePanel(Stage& stage) {
    Engine::RectTransform* root = Fill("PausePanel", stage.panels);
    auto* panel = root->gameObject()->AddComponent<PopUpAnimation>();
    Engine::RectTransform* content = Node("Content", root, PAUSE_PANEL_SIZE, {0, -1400});
    content->gameObject()->AddComponent<Engine::CanvasGroup>();
    Painted(content, stage.art.Card(static_cast<int>(PAUSE_PANEL_SIZE.x), static_cast<int>(PAUSE_PANEL_SIZE.y), PAUSE_PANEL_COLOR,
                                    {0.5f, 0.9f, 0.9f, 1}),
            PAUSE_PANEL_COLOR);
    Label("Title", content, "Paused", {600, 70}, {0, 110}, 48);
    Label("Hint", content, "Back closes this panel", {600, 40}, {0, 55}, 24, {0.75f, 0.95f, 0.95f, 1});
    panel->objectContent = content->gameObject();
    // The default and hide positions equal the place where the content node was created. Keep all
    // three in step, or the panel will jump when it starts to move.
    panel->objectContentDefaultPos = {0, -1400, 0};
    panel->objectCenterPos = {PAUSE_PANEL_AT.x, PAUSE_PANEL_AT.y, 0};
    panel->objectContentHidePos = {0, -1400, 0};
    panel->animationTime = 0.35f;
    panel->curveMovement = AnimationLibrary::Curve("smoothstep");
    panel->curveScale = AnimationLibrary::Curve("easeOutBack");
    panel->curveAlpha = AnimationLibrary::Curve("linear");
    panel->startDelay = 0.2f;
    Ref<PopUpAnimation> target(panel);
    PillButton(stage, "Resume", content, "Resume", {260, 86}, {-150, -80}, {0.2f, 0.75f, 0.35f, 1})->onClick.Add([target] {
        if (target) target->HideView();
    });
    PillButton(stage, "Home", content, "Home", {260, 86}, {150, -80}, {0.85f, 0.3f, 0.3f, 1})->onClick.Add([target] {
        if (target) target->HideView();
    });
    root->gameObject()->SetActive(false);

    // This button lives on the cards canvas, not under the panel's root, so it stays usable while
    // the root is inactive.
    PillButton(stage, "OpenPause", stage.cards, "Pause", {160, 64}, {420, 880}, {0.2f, 0.45f, 0.55f, 1})->onClick.Add([target] {
        if (target) target->ShowView("");
    });
    // A period of 0 makes this a single opening at 0.5 s; later ones come from the Pause button.
    // The daily reward opens at the same moment, but on the canvas below this one.
    stage.director->Every(0.5f, 0.0f, [target] {
        if (target) target->ShowView("");
    });
}

}  // namespace

// Needs the cards, popups and panels canvases and the director in place. Each popup goes on its
// own canvas, so the order of these two calls doesn't decide which lies on top.
void BuildPopups(Stage& stage) {
    DailyReward(stage);
    PausePanel(stage);
}

}  // namespace Kovra::Verivi::Showcase
