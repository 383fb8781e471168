// The cards of the curve-driven transform animations and of the two shared overlays.
#include "engine/object/GameObject.h"
#include "menus/view/BufferingView.h"
#include "menus/view/ProcessView.h"
#include "menus/anim/AnimateScaleWithCurve.h"
#include "menus/anim/AnimationLibrary.h"
#include "menus/anim/DotHandler.h"
#include "menus/anim/Flip.h"
#include "menus/anim/ObjectShakeAnimation.h"
#include "menus/anim/Rotation.h"
#include "menus/anim/ScaleWithCurve.h"
#include "menus/anim/TimedObjectFloatAnimation.h"
#include "menus/showcase/ShowcaseParts.h"

namespace Kovra::Verivi::Showcase {

namespace {

using Engine::Color;
using Engine::Ref;
using Engine::Vector3;

constexpr Color kGold{1.0f, 0.82f, 0.3f, 1};

// The pulse sits on the counter, not on the card, so the coin and amount scale with the pill while
// the card and title stay still. It loops by itself and needs no director beat.
void CoinCounter(Stage& stage) {
    Engine::RectTransform* card = Card(stage, 0, 0, "AnimateScaleWithCurve");
    Engine::RectTransform* counter = Node("Counter", card, {220, 84}, {0, 22});
    Painted(counter, stage.art.Pill(220, 84, {0.2f, 0.26f, 0.45f, 1}), {0.2f, 0.26f, 0.45f, 1});
    Painted(Node("Coin", counter, {72, 72}, {-70, 2}), stage.art.Coin(72), kGold);
    Label("Amount", counter, "12 480", {130, 60}, {32, 2}, 32, kGold);
    auto* pulse = counter->gameObject()->AddComponent<AnimateScaleWithCurve>();
    pulse->startSize = Vector3::one();
    // At 1.14 the 220-wide pill grows to about 251, still inside the 320-wide card. Depth stays at
    // 1.
    pulse->endSize = {1.14f, 1.14f, 1.0f};
    pulse->speed = 1.2f;
    pulse->animationCurve = AnimationLibrary::Curve("pulse");
    pulse->useLoop = true;
}

// The gem and the count are children of the reward node, so one component pops all three together.
// It plays on enable and loops, so nothing is scheduled for it.
void RewardCard(Stage& stage) {
    Engine::RectTransform* card = Card(stage, 1, 0, "ScaleWithCurve");
    Engine::RectTransform* reward = Node("Reward", card, {120, 130}, {0, 22});
    Painted(reward, stage.art.Card(120, 130, {0.32f, 0.2f, 0.55f, 1}, {0.75f, 0.55f, 1.0f, 1}), {0.32f, 0.2f, 0.55f, 1});
    Painted(Node("Gem", reward, {84, 84}, {0, 12}), stage.art.Gem(84), {0.3f, 0.85f, 1, 1});
    Label("Count", reward, "x5", {100, 36}, {0, -42}, 26);
    auto* pop = reward->gameObject()->AddComponent<ScaleWithCurve>();
    pop->time = 0.6f;
    pop->interval = 1.2f;
    pop->isLooping = true;
    pop->isPlayOnEnable = true;
    pop->scaleCurveX = AnimationLibrary::Curve("easeOutBack");
    pop->scaleCurveY = AnimationLibrary::Curve("easeOutBack");
}

// A spin inside the busy overlay, and the process overlay, taking turns.
void Overlays(Stage& stage) {
    // Both overlays have the same size and place, so only one may be up at a time. The busy one
    // starts visible and the process one is switched off below, which matches the first beat at 3
    // s.
    Engine::RectTransform* card = Card(stage, 2, 0, "Rotation · BufferingView · ProcessView");
    Engine::RectTransform* busyNode = Node("BufferingView", card, {280, 150}, {0, 20});
    Painted(busyNode, stage.art.Card(280, 150, {0.03f, 0.05f, 0.1f, 0.85f}, {0.2f, 0.3f, 0.5f, 1}), {0.03f, 0.05f, 0.1f, 0.85f});
    auto* busy = busyNode->gameObject()->AddComponent<BufferingView>();
    // A child of the busy overlay, so it disappears and returns with it.
    Engine::RectTransform* spinner = Node("Spinner", busyNode, {96, 96}, {0, 0});
    Painted(spinner, stage.art.Spinner(96), {0.45f, 0.8f, 1, 1});
    auto* spin = spinner->gameObject()->AddComponent<Rotation>();
    spin->direction = {0, 0, -1};
    spin->speed = 300.0f;

    Engine::RectTransform* processNode = Node("ProcessView", card, {280, 150}, {0, 20});
    Painted(processNode, stage.art.Card(280, 150, {0.03f, 0.05f, 0.1f, 0.85f}, {0.2f, 0.3f, 0.5f, 1}), {0.03f, 0.05f, 0.1f, 0.85f});
    auto* process = processNode->gameObject()->AddComponent<ProcessView>();
    process->textMessage = Label("Message", processNode, "", {260, 60}, {0, 0}, 30, {0.85f, 0.92f, 1, 1});
    processNode->gameObject()->SetActive(false);

    // Held by their common base, because the beats need nothing beyond ShowView and HideView.
    Ref<BaseView> busyView(busy), processView(process);
    // Swaps to the process overlay at 3 s, 9 s, 15 s; the beat below swaps back at 6 s, 12 s, 18
    // s. With equal periods the two stay three seconds apart. Each hides the old view before
    // showing the new one.
    stage.director->Every(3.0f, 6.0f, [busyView, processView] {
        if (busyView) busyView->HideView();
        if (processView) processView->ShowView();
    });
    stage.director->Every(6.0f, 6.0f, [busyView, processView] {
        if (processView) processView->HideView();
        if (busyView) busyView->ShowView();
    });
}

// Shakes the ribbon every 2.5 s, starting at 1 s. A shake is set to 0.7 s, so it is over long
// before the next one is due.
void ShakingBanner(Stage& stage) {
    Engine::RectTransform* card = Card(stage, 0, 1, "ObjectShakeAnimation");
    Engine::RectTransform* ribbon = Node("Ribbon", card, {240, 76}, {0, 22});
    Painted(ribbon, stage.art.Pill(240, 76, {0.85f, 0.2f, 0.25f, 1}), {0.85f, 0.2f, 0.25f, 1});
    Label("Text", ribbon, "Lucky Shot!", {230, 60}, {0, 3}, 30);
    // The component sits on the card but is pointed at the ribbon through shakeObject, so the card
    // and its title hold still.
    auto* shake = card->gameObject()->AddComponent<ObjectShakeAnimation>();
    shake->shakeObject = Ref<Engine::Transform>(ribbon);
    shake->radius = 7.0f;
    shake->time = 0.7f;
    shake->shakeCurve = AnimationLibrary::Curve("decay");
    Ref<ObjectShakeAnimation> target(shake);
    stage.director->Every(1.0f, 2.5f, [target] {
        if (target) target->Shake();
    });
}

// Here the component sits on the padlock itself and moves its own object. A run of 1 s fits inside
// the 2.5 s period, so runs don't overlap.
void WobblingLock(Stage& stage) {
    Engine::RectTransform* card = Card(stage, 1, 1, "TimedObjectFloatAnimation");
    Engine::RectTransform* lock = Node("Padlock", card, {110, 110}, {0, 22});
    Painted(lock, stage.art.Padlock(110), kGold);
    auto* wander = lock->gameObject()->AddComponent<TimedObjectFloatAnimation>();
    wander->radius = {0.0f, 9.0f};
    wander->moveSpeed = 160.0f;
    wander->time = 1.0f;
    wander->curve = AnimationLibrary::Curve("pulse");
    Ref<TimedObjectFloatAnimation> target(wander);
    stage.director->Every(1.6f, 2.5f, [target] {
        if (target) target->StartAnimation();
    });
}

// Two faces fill one room node, and the flip component on that node is given both. The front is up
// at first; the back is switched off once its picture and text are built.
void FlippingRoomCard(Stage& stage) {
    Engine::RectTransform* card = Card(stage, 2, 1, "Flip");
    Engine::RectTransform* room = Node("RoomCard", card, {140, 140}, {0, 22});
    Engine::RectTransform* front = Fill("Front", room);
    Painted(front, stage.art.BoardFace(140), {0.8f, 0.6f, 0.4f, 1});
    Engine::RectTransform* back = Fill("Back", room);
    // Turned half a turn already, so it reads the right way round when the card has turned.
    back->setLocalEulerAngles({0, 180, 0});
    Painted(back, stage.art.Card(140, 140, {0.35f, 0.18f, 0.5f, 1}, {0.8f, 0.6f, 1, 1}), {0.35f, 0.18f, 0.5f, 1});
    Label("Rules", back, "Pocket\nall nine", {130, 100}, {0, 0}, 24);
    back->gameObject()->SetActive(false);
    auto* flip = room->gameObject()->AddComponent<Kovra::Flip>();
    flip->frontSide = front->gameObject();
    flip->backSide = back->gameObject();
    // About 0.4 s a turn at 60 frames per second.
    flip->flipSpeed = 450;
    Ref<Kovra::Flip> target(flip);
    // A turn takes a small part of the three-second period, so each side stays readable before the
    // next call to StartFlip.
    stage.director->Every(1.3f, 3.0f, [target] {
        if (target) target->StartFlip();
    });
}

// Builds 12 columns of 6 dots, 72 in all, for one handler that plays them. No beat is scheduled
// here.
void DotWave(Stage& stage) {
    Engine::RectTransform* card = Card(stage, 0, 2, "DotHandler");
    Engine::RectTransform* wave = Node("Wave", card, {280, 130}, {0, 22});
    auto* handler = wave->gameObject()->AddComponent<UIEffects::DotHandler>();
    handler->row = 6;
    handler->col = 12;
    // One sprite serves every dot, so the art is made once and not 72 times.
    const Engine::SpritePtr dot = stage.art.Dot(16);
    // Each rawList is one column, so the wave sweeps across the card.
    for (int c = 0; c < handler->col; ++c) {
        UIEffects::rawList column;
        for (int r = 0; r < handler->row; ++r) {
            // Steps of 22 run x from -121 to 121 and y from 55 to -55, which centres the grid on
            // the node. These starts fit only 12 by 6: for n dots the start is half of (n - 1)
            // times 22. With dots of 14 the whole measures 256 by 124, inside the 280 by 130 node.
            Engine::RectTransform* node = Node("Dot", wave, {14, 14}, {-121.0f + 22.0f * c, 55.0f - 22.0f * r});
            auto* scaler = node->gameObject()->AddComponent<UIEffects::DotScaler>();
            scaler->image = Picture(node, dot, Color::white());
            scaler->time = 0.55f;
            // Starts at nothing, so the dots stay unseen until their scalers grow them.
            node->setLocalScale(Vector3::zero());
            column.dotList.emplace_back(scaler);
        }
        // Added only when its six dots are in, since push_back stores a copy. The order of columns
        // here is left to right.
        handler->rawlist.push_back(column);
    }
}

}  // namespace

// Fills the first two rows of the grid and the first place of the third. Needs stage.cards and
// stage.director, which the cards use unchecked.
void BuildTransformCards(Stage& stage) {
    CoinCounter(stage);
    RewardCard(stage);
    Overlays(stage);
    ShakingBanner(stage);
    WobblingLock(stage);
    FlippingRoomCard(stage);
    DotWave(stage);
}

}  // namespace Kovra::Verivi::Showcase
