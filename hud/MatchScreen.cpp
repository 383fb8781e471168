/*
 * Assembles the whole interface of a match in code and hands back pointers to its main views.
 * CreateMatchScreen makes the canvas and the view registry, then hangs the match screen and the
 * overlays below them, while the helpers above it each build one part. A helper creates the nodes,
 * adds the view component, fills in its references and, for the parts that appear later, switches
 * the object off. Views are stored both in the registry or screen, for the game to reach, and
 * partly in the returned struct, for the scene.
 */
#include "hud/MatchScreen.h"

#include <memory>
#include <string>
#include <utility>

#include "engine/anim/Animation.h"
#include "engine/math/Color.h"
#include "engine/object/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "hud/AimAssistPrefab.h"
#include "hud/AimAssistView.h"
#include "hud/ColourPopupView.h"
#include "hud/CricketRoleView.h"
#include "hud/GameplayOriantation.h"
#include "hud/InGameBannerView.h"
#include "hud/MatchScreenView.h"
#include "hud/PlacementSliderView.h"
#include "hud/SliderPointerRelay.h"
#include "hud/PopupBoxPrefab.h"
#include "hud/PopupBoxView.h"
#include "hud/HudParts.h"
#include "hud/TeamPanelPrefab.h"
#include "hud/TeamPanelView.h"
#include "hud/WaitingPopupView.h"
#include "hud/chat/ChatPanelView.h"
#include "hud/chat/ChatPrefabs.h"
#include "hud/gameover/GameOverPrefab.h"
#include "hud/gameover/GameOverScreenView.h"
#include "hud/feedback/CricketScoreView.h"
#include "hud/feedback/FeedbackLook.h"
#include "hud/feedback/FeedbackPrefabs.h"
#include "hud/feedback/PocketFeedbackView.h"
#include "hud/feedback/PointValuesView.h"
#include "hud/feedback/TargetBannerView.h"
#include "menus/view/TimedAnimationPopup.h"
#include "menus/anim/AnimationLibrary.h"
#include "menus/anim/MessageFadeInOut.h"
#include "menus/anim/TimeLeftAnimation.h"

namespace Prefabs {

namespace {

using namespace Kovra::Verivi;
using Engine::Color;
using Engine::RectTransform;
using Engine::Vector2;
using HudParts::Flat;
using HudParts::Label;
using HudParts::Node;
using HudParts::Stretched;

// Canvas positions are from the centre of the 1080 × 1920 reference screen, y up.
constexpr float kTopRow = 830.0f;     // the side panels, above the board
constexpr float kSliderRow = -720.0f;  // the placement slider, below the board

// The handle's hint: an arrow either side that swells and fades back while the hint plays.
std::shared_ptr<Engine::AnimationClip> HintClip(bool moving) {
    // A curve key starts with its time and value. Both clips drive the same three properties, so
    // changing to the still clip undoes whatever the moving one left: it holds the hint inactive
    // at scale 1, while the moving clip keeps it active and swells it from 1 to 1.3 at half a
    // second and back.
    const Engine::AnimationCurve shown{{0.0f, moving ? 1.0f : 0.0f, 0, 0}, {1.0f, moving ? 1.0f : 0.0f, 0, 0}};
    const Engine::AnimationCurve sway = moving ? Engine::AnimationCurve{{0.0f, 1.0f, 0, 0}, {0.5f, 1.3f, 0, 0}, {1.0f, 1.0f, 0, 0}}
                                               : Engine::AnimationCurve{{0.0f, 1.0f, 0, 0}, {1.0f, 1.0f, 0, 0}};
    return std::make_shared<Engine::AnimationClip>(Engine::AnimationClip{
        moving ? PlacementSliderView::HINT_STATE : PlacementSliderView::STILL_STATE, 1.0f, true,
        {{"Hint", Engine::ClipProperty::Active, shown}, {"Hint", Engine::ClipProperty::ScaleX, sway}, {"Hint", Engine::ClipProperty::ScaleY, sway}},
        {}});
}

// Builds the placement slider as root, track and handle, and wires it in a chain: the pointer
// relays pass touches to the SliderCustom, whose two events call the view, which reports the
// position onward.
PlacementSliderView* Slider(Engine::Transform* parent) {
    // The extra 140 leaves 70 units beyond each end of the track, more than half the width of the
    // 120-wide handle.
    RectTransform* root = Node("Slider", parent, {PlacementSliderView::TRACK_WIDTH + 140, 170}, {0, kSliderRow});
    // Hidden before the slider is added, so it takes its range from the finished track when first shown.
    root->gameObject()->SetActive(false);
    auto* view = root->gameObject()->AddComponent<PlacementSliderView>();
    Flat(root, {0.16f, 0.1f, 0.05f, 0.8f});
    RectTransform* trackNode = Node("Track", root, {PlacementSliderView::TRACK_WIDTH, 150}, {0, 0});
    // The whole track takes the touch; the bar drawn on it is thinner.
    Flat(trackNode, {0, 0, 0, 0}, true);
    Engine::UI::Image* groove = Flat(Node("Groove", trackNode, {PlacementSliderView::TRACK_WIDTH, 26}), {0.55f, 0.36f, 0.18f, 1});
    RectTransform* handle = Node("Handle", trackNode, {120, 120});
    // The handle takes hits as well as the track, so it needs a pointer relay of its own below.
    view->imageStrikerHandle = Flat(handle, {0.95f, 0.92f, 0.85f, 1}, true);
    RectTransform* hint = Node("Hint", handle, {240, 120});
    Label("Left", hint, {50, 80}, {-95, 0}, 56, {1, 0.9f, 0.5f, 1})->text = std::string(1, '<');
    Label("Right", hint, {50, 80}, {95, 0}, 56, {1, 0.9f, 0.5f, 1})->text = std::string(1, '>');
    hint->gameObject()->SetActive(false);
    // The animator sits on the handle because the clips address the arrows by the child name
    // "Hint"; renaming that node would cut the clips off from it.
    auto* animator = handle->gameObject()->AddComponent<Engine::Animator>();
    animator->AddState(PlacementSliderView::HINT_STATE, HintClip(true));
    animator->AddState(PlacementSliderView::STILL_STATE, HintClip(false));
    // Starting in the still state keeps the arrows hidden until PlayHandleAnim is called.
    animator->setDefaultState(PlacementSliderView::STILL_STATE);
    view->handleAnimator = animator;

    auto* slider = trackNode->gameObject()->AddComponent<SliderCustom>();
    slider->rtSlider = Engine::Ref<RectTransform>(trackNode);
    slider->rtHandle = Engine::Ref<RectTransform>(handle);
    slider->sliderBg = groove;
    slider->targetAnim = Engine::Ref<Engine::GameObject>(handle->gameObject());
    slider->maxScale = {1.15f, 1.15f, 1.0f};
    slider->scaleUpCurve = AnimationLibrary::Curve("easeOutBack");
    slider->scaleDownCurve = AnimationLibrary::Curve("smoothstep");
    slider->animTime = 0.12f;
    // Both nodes feed the same slider, and isTrack tells it whether a touch came from the track or
    // from the handle.
    for (RectTransform* node : {trackNode, handle}) {
        auto* relay = node->gameObject()->AddComponent<SliderPointerRelay>();
        relay->slider = slider;
        relay->isTrack = node == trackNode;
    }
    // The first event reports each change of value, the second the end of a change, after which
    // the view also raises onSliderChangeOver.
    slider->onValueChanged.Add(view, &PlacementSliderView::OnSliderPowerValueChange);
    slider->onValueChangedComplete.Add(view, &PlacementSliderView::OnSliderPowerValueChangeComplete);
    view->sliderPower = slider;
    // Half way along the range matches the handle, which was placed at the centre of the track.
    view->value = 0.5f;
    return view;
}

// The turn-time warning: one group over the whole screen, a faint red wash with a deeper red
// frame, whose alpha the warning blinks faster and harder as the turn's last seconds run out.
::TimeLeftAnimation* Warning(Engine::Transform* parent) {
    RectTransform* root = Stretched("TimeLeft", parent);
    auto* view = root->gameObject()->AddComponent<::TimeLeftAnimation>();
    // One group alpha covers the wash and the four edges together, so the blink has a single value
    // to change. It starts at 0, fully transparent.
    view->redFlow = root->gameObject()->AddComponent<Engine::CanvasGroup>();
    view->redFlow->alpha = 0.0f;
    // The group spans the whole screen and must not keep touches from the board and slider under
    // it.
    view->redFlow->blocksRaycasts = false;
    view->redFlow->interactable = false;
    Flat(root, {0.85f, 0.04f, 0.04f, 0.18f});
    const struct {
        const char* name;
        Vector2 min, max;
    } edges[] = {{"Top", {0, 0.985f}, {1, 1}}, {"Bottom", {0, 0}, {1, 0.015f}},
                 {"Left", {0, 0}, {0.025f, 1}}, {"Right", {0.975f, 0}, {1, 1}}};
    // Anchors are fractions of the parent, so the frame follows the screen size. On 1080 × 1920
    // the top and bottom strips are 0.015 × 1920 = 28.8 units thick and the side strips 0.025 ×
    // 1080 = 27, close enough to look even.
    for (const auto& e : edges) {
        RectTransform* edge = Node(e.name, root);
        edge->setAnchorMin(e.min);
        edge->setAnchorMax(e.max);
        edge->setSizeDelta({0, 0});
        Flat(edge, {0.95f, 0.06f, 0.05f, 0.9f});
    }
    // In each pair the second number is the larger: speed 1.5 and 4, low point 0.1 and 0.35, high
    // point 0.55 and 1. The later blinks are therefore the quicker and stronger ones.
    view->speed = {1.5f, 4.0f};
    view->minValue = {0.1f, 0.35f};
    view->maxValue = {0.55f, 1.0f};
    view->blinkCurve = AnimationLibrary::Curve("pulse");
    view->overTimeCurve = AnimationLibrary::Curve("smoothstep");
    root->gameObject()->SetActive(false);
    return view;
}

// The centre message leaves by a quick swell and shrink. The clip ends back at full size just as
// the message is taken away, since the animator keeps its place while the object is hidden and
// the next message continues from there.
std::shared_ptr<Engine::AnimationClip> MessageOutClip() {
    const float end = ::MessageFadeInOut::OUT_SECONDS;
    // The scale rises to 1.12 at 0.1 s, falls to 0 at 0.42 s, stays there, and jumps back to 1
    // within the last hundredth of a second. The keys stay in time order only while OUT_SECONDS is
    // above 0.43, so shortening it further means moving the earlier keys too.
    const Engine::AnimationCurve scale{{0.0f, 1.0f, 0, 0}, {0.1f, 1.12f, 0, 0}, {0.42f, 0.0f, 0, 0},
                                       {end - 0.01f, 0.0f, 0, 0}, {end, 1.0f, 0, 0}};
    return std::make_shared<Engine::AnimationClip>(Engine::AnimationClip{
        "MessageOut", end, false, {{"", Engine::ClipProperty::ScaleX, scale}, {"", Engine::ClipProperty::ScaleY, scale}}, {}});
}

::MessageFadeInOut* CentreMessage(Engine::Transform* parent) {
    RectTransform* root = Node("MessagePopup", parent, {760, 130}, {0, 0});
    Flat(root, {0.1f, 0.07f, 0.05f, 0.82f});
    auto* view = root->gameObject()->AddComponent<::MessageFadeInOut>();
    view->messageText = Label("Text", root, {740, 120}, {0, 0}, 64, {1, 0.95f, 0.6f, 1});
    auto* animator = root->gameObject()->AddComponent<Engine::Animator>();
    // The idle clip has no tracks, so it leaves the message's scale alone while the message is
    // being read.
    animator->AddState("Idle", std::make_shared<Engine::AnimationClip>(Engine::AnimationClip{"Idle", 1.0f, true, {}, {}}));
    animator->AddState("MessageOut", MessageOutClip());
    animator->setDefaultState("Idle");
    view->animator = animator;
    // This has to match the state name registered with the animator above.
    view->outAnimation = "MessageOut";
    root->gameObject()->SetActive(false);
    return view;
}

WaitingPopupView* Waiting(Engine::Transform* parent) {
    RectTransform* root = Node("WaitingForPlayer", parent, {860, 260}, {0, 0});
    auto* view = root->gameObject()->AddComponent<WaitingPopupView>();
    Flat(root, {0.1f, 0.07f, 0.05f, 0.9f});
    view->messageText = Label("Message", root, {800, 200}, {0, 0}, 52);
    view->messageText->text = "Waiting for the other player";
    root->gameObject()->SetActive(false);
    return view;
}

// A view whose whole drawn form is one label of the text it is given, hidden until then.
template <class View>
View* LabelView(const char* name, Engine::Transform* parent, Vector2 size, Vector2 at, int fontSize, Color color) {
    // Any View used here needs a `label` member with a `text` reference, since the label is stored
    // through it.
    RectTransform* root = Node(name, parent, size, at);
    auto* view = root->gameObject()->AddComponent<View>();
    view->label.text = Label("Text", root, size, {0, 0}, fontSize, color);
    // Only the label is switched off. The view's own object stays active, so showing the text
    // takes no more than activating the label.
    view->label.text->gameObject()->SetActive(false);
    return view;
}

}  // namespace

// Creates one match screen, parents first: each part is attached to a node that already exists,
// and the canvas component must be there before the pocket feedback asks for it. The plain
// pointers returned do not keep the views alive.
MatchScreen CreateMatchScreen() {
    MatchScreen made;
    auto* canvasObject = Engine::GameObject::Create<RectTransform>("GameplayUIManager");
    // Above the board's sprites, below the shared loading bar.
    canvasObject->AddComponent<Engine::Canvas>()->sortingOrder = 10;
    made.ui = canvasObject->AddComponent<GameplayUIManager>();
    Engine::Transform* uiRoot = canvasObject->transform();

    RectTransform* screenRoot = Stretched("GameplayView", uiRoot);
    made.screen = screenRoot->gameObject()->AddComponent<MatchScreenView>();
    auto* turner = screenRoot->gameObject()->AddComponent<GameplayOriantation>();
    // The turner fades and rotates this node, so everything under the match screen turns with it.
    // The chat panel, the game-over screen and the feedback queue hang from the canvas root
    // instead and keep their angle.
    turner->cg = screenRoot->gameObject()->AddComponent<Engine::CanvasGroup>();
    made.ui->gameplayOriantation = Engine::Ref<GameplayOriantation>(turner);
    made.ui->gameplayView = Engine::Ref<GameplayView>(made.screen);
    // Loaded once and shared by both side panels.
    const TeamPanelLook look = TeamPanelLook::Load();
    // The order matters: the left panel is pushed first and so belongs to seat 0, the right one to
    // seat 1, in both lists.
    for (const auto& [name, x] : {std::pair{"PanelLeft", -275.0f}, std::pair{"PanelRight", 275.0f}}) {
        made.panels.push_back(CreateTeamPanel(name, screenRoot, {x, kTopRow}, look));
        made.screen->playerTeamViews1v1.emplace_back(made.panels.back());
    }
    made.slider = Slider(screenRoot);
    made.screen->strikerPowerView = Engine::Ref<StrikerPowerView>(made.slider);
    made.screen->aimAssistView = Prefabs::CreateAimAssistButton(screenRoot, {370, -880});

    RectTransform* hintNode = Node("MessageAtTurnStart", screenRoot, {1000, 90}, {0, -560});
    auto* turnStart = hintNode->gameObject()->AddComponent<ShortMessageView>();
    turnStart->_msgText = Label("Text", hintNode, {1000, 90}, {0, 0}, 48);
    hintNode->gameObject()->SetActive(false);
    made.screen->messageAtTurnStart = Engine::Ref<ShortMessageView>(turnStart);

    made.screen->messagePopup = Engine::Ref<::MessageFadeInOut>(CentreMessage(screenRoot));

    // The banner's own object stays active, because Show starts its hiding routine on it and
    // switches just the two labels.
    auto* banner = Node("InGameMessage", screenRoot, {1000, 220}, {0, 620})->gameObject()->AddComponent<InGameBannerView>();
    // Within the 220-high banner the title covers heights 0 to 100 and the text -95 to -5, so the
    // two do not overlap.
    banner->titleText = Label("Title", banner->transform(), {1000, 100}, {0, 50}, 60, {1, 0.35f, 0.25f, 1});
    banner->bodyText = Label("Text", banner->transform(), {1000, 90}, {0, -50}, 46);
    banner->titleText->gameObject()->SetActive(false);
    banner->bodyText->gameObject()->SetActive(false);
    made.screen->panelInGameMessageView = Engine::Ref<PanelInGameMessageView>(banner);

    made.screen->objPopupBox = Prefabs::CreatePopupBox(screenRoot, {0, 140});
    // The role message and the coin-colour popup below have the same size and position, so showing
    // both at once would draw one over the other.
    made.screen->cricketMessage = LabelView<CricketRoleView>("CricketMessage", screenRoot, {1000, 200}, {0, 360}, 64, {0.6f, 0.9f, 1, 1});
    // Reached through its Instance, set here since the screen starts hidden.
    CoinBlackOrWhitePopUp::Instance = Engine::Ref<CoinBlackOrWhitePopUp>(
        LabelView<ColourPopupView>("CoinColour", screenRoot, {1000, 200}, {0, 360}, 60, {1, 1, 1, 1}));

    // One loaded look serves both the cricket scoreboard and the pocket feedback.
    const FeedbackLook feedback = FeedbackLook::Load();
    made.screen->cricketScore = Engine::Ref<CricketScore>(CreateCricketScoreboard(screenRoot, feedback));
    made.ui->panelPucksPoints = Engine::Ref<PucksPointInfoPanel>(CreatePointValues(screenRoot));
    made.ui->cricketTargetAnimation = Engine::Ref<CricketTargetAnimation>(CreateTargetBanner(screenRoot));
    made.screen->wicketPopup = Engine::Ref<TimedAnimationPopup>(CreateWicketPopup(screenRoot));
    made.screen->coinPocketFeedbackView = Engine::Ref<CoinPocketFeedbackView>(
        CreatePocketFeedback(screenRoot, canvasObject->GetComponent<Engine::Canvas>(), feedback));

    made.warning = Warning(screenRoot);
    made.screen->timeLeftAnimation = Engine::Ref<::TimeLeftAnimation>(made.warning);
    made.waiting = Waiting(screenRoot);
    made.screen->goWaitingForPlayer = Engine::Ref<WaitingForPlayerView>(made.waiting);
    made.pause = CreatePause(uiRoot, screenRoot);
    // Keeps everything under the match screen out of sight until MatchScreenView::ShowView
    // activates it. The chat button is attached afterwards and still appears and disappears with
    // the screen.
    screenRoot->gameObject()->SetActive(false);

    made.screen->goChat = CreateChatButton(screenRoot, {440, -560});
    // The handler captures a Ref and tests it at the click, so an empty one leads to no call.
    made.screen->goChat->onClick.Add([screen = Engine::Ref<GameplayView>(made.screen)] {
        if (screen) screen->OnChat();
    });
    made.ui->panelChatView = CreateChatPanel(uiRoot);

    // Hung from the canvas root, so the result can still be seen after the match screen's object
    // is switched off.
    made.gameOver = CreateGameOver(uiRoot);
    made.ui->gameOverView = Engine::Ref<GameOverView>(made.gameOver);
    made.popups = Engine::GameObject::Create("Popups", uiRoot)->AddComponent<GamePlayPopupHandler>();
    return made;
}

}  // namespace Prefabs
