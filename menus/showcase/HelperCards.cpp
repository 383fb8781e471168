// The cards of the timed helpers.
#include <array>
#include <memory>
#include <string>

#include "engine/anim/Animation.h"
#include "engine/object/GameObject.h"
#include "engine/ui/Canvas.h"
#include "menus/anim/AnimationLibrary.h"
#include "menus/anim/ButtonSwitchAnimation.h"
#include "menus/anim/DeactiveObject.h"
#include "menus/anim/DeactiveUIAfterWait.h"
#include "menus/anim/MessageFadeInOut.h"
#include "menus/anim/TextAnimator.h"
#include "menus/anim/TimeLeftAnimation.h"
#include "menus/showcase/ShowcaseParts.h"

namespace Kovra::Verivi::Showcase {

namespace {

using Engine::Color;
using Engine::Ref;

// A red frame round the turn ring's card that blinks harder as its three seconds run out.
void TimeLeftFrame(Stage& stage) {
    // The frame hangs on the turn ring's card, so stage.turnRingCard has to be set before this
    // runs. At 332 by 222 it is 12 units larger than the card each way, which leaves a 6-unit
    // border on every side when centred.
    Engine::RectTransform* frame = Node("TimeLeft", stage.turnRingCard, {CARD_WIDTH + 12, CARD_HEIGHT + 12});
    Painted(frame, stage.art.Card(static_cast<int>(CARD_WIDTH) + 12, static_cast<int>(CARD_HEIGHT) + 12, {0.9f, 0.1f, 0.1f, 0.15f},
                                  {1.0f, 0.2f, 0.15f, 1}),
            {0.9f, 0.1f, 0.1f, 0.3f});
    auto* warning = frame->gameObject()->AddComponent<TimeLeftAnimation>();
    warning->redFlow = frame->gameObject()->AddComponent<Engine::CanvasGroup>();
    warning->speed = {1.5f, 5.0f};
    warning->minValue = {0.05f, 0.3f};
    warning->maxValue = {0.35f, 1.0f};
    warning->blinkCurve = AnimationLibrary::Curve("pulse");
    warning->overTimeCurve = AnimationLibrary::Curve("smoothstep");
    frame->gameObject()->SetActive(false);
    Ref<TimeLeftAnimation> target(warning);
    // Due at 2 s, 8 s, 14 s and so on. A three-second showing leaves three seconds of rest before
    // the next beat, and the isShown test keeps a beat from restarting a countdown that is still
    // up.
    stage.director->Every(2.0f, 6.0f, [target] {
        if (target && !target->isShown) target->Show(3.0f);
    });
}

// Stacks three buttons of the same size at the same spot of one holder and registers them with the
// switcher. No director beat drives this card: the component on the holder gets its objects and
// settings here and runs by itself.
void TakingTurns(Stage& stage) {
    Engine::RectTransform* card = Card(stage, 2, 4, "ButtonSwitchAnimation");
    Engine::RectTransform* holder = Node("Offers", card, {260, 90}, {0, 22});
    auto* turns = holder->gameObject()->AddComponent<ButtonSwitchAnimation>();
    const std::array<std::pair<const char*, Color>, 3> offers{{{"Free Coins", {0.95f, 0.65f, 0.15f, 1}},
                                                               {"Spin", {0.25f, 0.7f, 0.95f, 1}},
                                                               {"Offer", {0.85f, 0.3f, 0.6f, 1}}}};
    for (const auto& [text, color] : offers) {
        // The offer's text is both the object's name and its label. The buttons enter _buttons in
        // the order of the array, so reordering the offers reorders that list.
        Engine::Button* button = PillButton(stage, text, holder, text, {220, 76}, {0, 0}, color);
        turns->_buttons.emplace_back(button->gameObject());
    }
    turns->_scaleCurve = AnimationLibrary::Curve("smoothstep");
    turns->scaleSpeed = 0.35f;
}

// The message leaves by its out-state: a quick swell and shrink; the clip ends back at full size,
// since an animator keeps its state while its object is hidden.
std::shared_ptr<Engine::AnimationClip> MessageOutClip() {
    // Both axes share this curve, so the bubble keeps its proportions: 1 at the start, 1.12 at 0.1
    // s, 0 at 0.45 s and 1 again at 0.6 s. The last key falls on the clip's length of 0.6 s;
    // change the two together, or the clip may not finish at full size.
    const Engine::AnimationCurve scale{{0.0f, 1.0f, 0, 0}, {0.1f, 1.12f, 0, 0}, {0.45f, 0.0f, 0, 0}, {0.6f, 1.0f, 0, 0}};
    return std::make_shared<Engine::AnimationClip>(Engine::AnimationClip{
        "MessageOut", 0.6f, false, {{"", Engine::ClipProperty::ScaleX, scale}, {"", Engine::ClipProperty::ScaleY, scale}}, {}});
}

// Shows the two turn messages alternately in one bubble. The label starts blank because each beat
// hands its wording to Show, and the bubble stays inactive until the first beat at 0.8 s.
void TurnMessage(Stage& stage) {
    Engine::RectTransform* card = Card(stage, 0, 5, "MessageFadeInOut");
    Engine::RectTransform* bubble = Node("TurnMessage", card, {270, 74}, {0, 22});
    Painted(bubble, stage.art.Pill(270, 74, {0.12f, 0.55f, 0.35f, 1}), {0.12f, 0.55f, 0.35f, 1});
    auto* message = bubble->gameObject()->AddComponent<MessageFadeInOut>();
    message->messageText = Label("Text", bubble, "", {260, 60}, {0, 3}, 28);
    auto* animator = bubble->gameObject()->AddComponent<Engine::Animator>();
    // The default state's clip has no curves, so while it plays it leaves the bubble's scale
    // alone; only MessageOut changes it.
    animator->AddState("Idle", std::make_shared<Engine::AnimationClip>(Engine::AnimationClip{"Idle", 1.0f, true, {}, {}}));
    animator->AddState("MessageOut", MessageOutClip());
    animator->setDefaultState("Idle");
    message->animator = animator;
    // Has to match the name given to AddState above, since the component is told of the state only
    // by this string.
    message->outAnimation = "MessageOut";
    bubble->gameObject()->SetActive(false);
    Ref<MessageFadeInOut> target(message);
    // The flag is shared through a pointer because a lambda that isn't mutable can't change its
    // own captures. It starts true, so the messages run Batsman, Bowler, Batsman; a beat that
    // returns early leaves it as it was.
    auto batting = std::make_shared<bool>(true);
    stage.director->Every(0.8f, 4.0f, [target, batting] {
        if (!target) return;
        target->Show(*batting ? "Batsman's Turn" : "Bowler's Turn", 2.0f);
        *batting = !*batting;
    });
}

// Two separate helpers share this card. The banner is centred at y 50 and is 64 high, so it
// reaches down to 18; the toast is centred at -8 and is 48 high, so it reaches up to 16, and the
// two don't overlap even when both are up.
void BannerAndToast(Stage& stage) {
    Engine::RectTransform* card = Card(stage, 1, 5, "DeactiveObject · DeactiveUIAfterWait");
    Engine::RectTransform* bannerNode = Node("Banner", card, {270, 64}, {0, 50});
    Painted(bannerNode, stage.art.Pill(270, 64, {0.95f, 0.92f, 0.85f, 1}), {0.95f, 0.92f, 0.85f, 1});
    auto* banner = bannerNode->gameObject()->AddComponent<DeactiveObject>();
    banner->canvasGroup = bannerNode->gameObject()->AddComponent<Engine::CanvasGroup>();
    banner->messageToSet = Label("Text", bannerNode, "", {260, 50}, {0, 3}, 26, {0.15f, 0.12f, 0.1f, 1});
    banner->timeToDeactivate = 1.5f;
    bannerNode->gameObject()->SetActive(false);

    Engine::RectTransform* toastNode = Node("Toast", card, {150, 48}, {0, -8});
    Painted(toastNode, stage.art.Pill(150, 48, {0.2f, 0.25f, 0.4f, 1}), {0.2f, 0.25f, 0.4f, 1});
    Label("Text", toastNode, "Copied!", {140, 40}, {0, 2}, 22, {0.8f, 0.9f, 1, 1});
    auto* toast = toastNode->gameObject()->AddComponent<DeactiveUIAfterWait>();
    toast->waitTime = 1.2f;
    toastNode->gameObject()->SetActive(false);

    Ref<DeactiveObject> bannerRef(banner);
    Ref<DeactiveUIAfterWait> toastRef(toast);
    stage.director->Every(0.4f, 5.0f, [bannerRef] {
        // A banner that is still up is left alone until the next beat, five seconds later, instead
        // of being started again halfway.
        if (bannerRef && !bannerRef->IsShown()) bannerRef->ShowView(0.5f, "You play white");
    });
    // The toast follows 2.1 s after the banner and keeps that distance, as both beats repeat every
    // five seconds. Its wait of 1.2 s is well under the period.
    stage.director->Every(2.5f, 5.0f, [toastRef] {
        if (toastRef) toastRef->Show();
    });
}

// Types three hints in turn into one bubble, one every five seconds from 0.2 s on. The label
// starts blank and gets its text from the typer.
void Typewriter(Stage& stage) {
    Engine::RectTransform* card = Card(stage, 2, 5, "TextAnimator");
    Engine::RectTransform* bubble = Node("Bubble", card, {290, 120}, {0, 22});
    Painted(bubble, stage.art.Card(290, 120, {0.95f, 0.97f, 1.0f, 1}, {0.6f, 0.75f, 1.0f, 1}), {0.95f, 0.97f, 1.0f, 1});
    Engine::Text* text = Label("Line", bubble, "", {270, 100}, {0, 2}, 22, {0.1f, 0.15f, 0.3f, 1});
    auto* typer = bubble->gameObject()->AddComponent<Kovra::TextAnimator>();
    Ref<Kovra::TextAnimator> typerRef(typer);
    Ref<Engine::Text> textRef(text);
    auto line = std::make_shared<int>(0);
    stage.director->Every(0.2f, 5.0f, [typerRef, textRef, line] {
        static const std::array<const char*, 3> lines{"Drag the striker along the line to place it.",
                                                      "Pull back and let go to shoot!",
                                                      "Pocket your pucks, then cover the queen."};
        // Both references are tested, since the text is passed on as a plain pointer. Leaving here
        // also keeps the index, so no hint is skipped.
        if (!typerRef || !textRef) return;
        // The text and its target are handed over first; the animation call takes no arguments and
        // works on what was set here. The index then wraps 0, 1, 2, 0.
        typerRef->SetText(textRef.get(), lines[static_cast<std::size_t>(*line)]);
        typerRef->DoTextAnimation();
        *line = (*line + 1) % static_cast<int>(lines.size());
    });
}

}  // namespace

// Needs stage.director, stage.cards and stage.turnRingCard, none of which is checked for null. The
// first call decorates an existing card; the other four add cards at (2,4), (0,5), (1,5) and (2,5)
// of the grid.
void BuildHelperCards(Stage& stage) {
    TimeLeftFrame(stage);
    TakingTurns(stage);
    TurnMessage(stage);
    BannerAndToast(stage);
    Typewriter(stage);
}

}  // namespace Kovra::Verivi::Showcase
