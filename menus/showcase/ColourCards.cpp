// The cards of the colour, fade, image and fill animations.
#include <cmath>
#include <memory>

#include "engine/object/GameObject.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RawImage.h"
#include "menus/anim/AnimationLibrary.h"
#include "menus/anim/ColorLerpWithCurve.h"
#include "menus/anim/ImageFadeAnimation.h"
#include "menus/anim/ProfileTimerFillGlow.h"
#include "menus/anim/RawImageOffsetAnimation.h"
#include "menus/anim/UIGrayScaleController.h"
#include "menus/anim/UIImageColorLerpAnimation.h"
#include "menus/anim/UIPerfectFill.h"
#include "menus/showcase/ShowcaseParts.h"

namespace Kovra::Verivi::Showcase {

namespace {

using Engine::Color;
using Engine::Ref;

void GlowingProfile(Stage& stage) {
    Engine::RectTransform* card = Card(stage, 1, 2, "ColorLerpWithCurve");
    Engine::RectTransform* frame = Node("Glow", card, {124, 124}, {0, 22});
    auto* glow = frame->gameObject()->AddComponent<ColorLerpWithCurve>();
    // Painted white, so that the colour the component takes from the gradient shows unchanged.
    Picture(frame, stage.art.Ring(124, 12, Color::white()), Color::white());
    glow->colors = AnimationLibrary::Gradient("profileGlow");
    glow->speed = 0.5f;
    glow->animationCurve = AnimationLibrary::Curve("linear");
    glow->useLoop = true;
    Engine::RectTransform* avatar = Node("Avatar", frame, {96, 96});
    // In a picture 96 wide the radius is 48, so a ring 48 thick closes its own hole and gives a
    // full disc.
    Painted(avatar, stage.art.Ring(96, 48, {0.25f, 0.45f, 0.85f, 1}), {0.25f, 0.45f, 0.85f, 1});
    Label("Initials", avatar, "P1", {90, 60}, {0, 2}, 34);
}

void ShiningBanner(Stage& stage) {
    Engine::RectTransform* card = Card(stage, 2, 2, "RawImageOffsetAnimation");
    Engine::RectTransform* banner = Node("Banner", card, {250, 80}, {0, 22});
    Painted(banner, stage.art.Pill(250, 80, {0.55f, 0.3f, 0.85f, 1}), {0.55f, 0.3f, 0.85f, 1});
    Label("Text", banner, "SEASON PASS", {240, 60}, {0, 3}, 28);
    Engine::RectTransform* shineNode = Node("Shine", banner, {230, 70}, {0, 2});
    auto* shine = shineNode->gameObject()->AddComponent<Engine::RawImage>();
    shine->texture = stage.art.ShineBand(256, 64);
    shine->raycastTarget = false;
    // With no texture there is no band to show, and the clear colour keeps a plain rectangle from
    // covering the banner and its text.
    if (!shine->texture) shine->color = Color::clear();
    auto* sweep = shineNode->gameObject()->AddComponent<RawImageOffsetAnimation>();
    sweep->rawImage = shine;
    // The offset runs over 1.2 from one end to the other while both scales stay at 1, so the band
    // slides across the banner without being stretched.
    sweep->xOffset = {0.6f, -0.6f};
    sweep->xScale = {1.0f, 1.0f};
    sweep->yScale = {1.0f, 1.0f};
    sweep->speed = 0.6f;
    sweep->animationCurve = AnimationLibrary::Curve("smoothstep");
    sweep->useLoop = true;
}

void CyclingGem(Stage& stage) {
    Engine::RectTransform* card = Card(stage, 0, 3, "UIImageColorLerpAnimation");
    Engine::RectTransform* gemNode = Node("Gem", card, {110, 110}, {0, 22});
    auto* cycle = gemNode->gameObject()->AddComponent<Kovra::Verivi::UIImageColorLerpAnimation>();
    cycle->animationImage = Picture(gemNode, stage.art.Gem(110), Color::white());
    cycle->animationTime = 1.6f;
    cycle->animationStartColor = {0.55f, 0.95f, 1.0f, 1};
    cycle->animationEndColor = {1.0f, 0.45f, 0.85f, 1};
    cycle->animationCurve = AnimationLibrary::Curve("pulse");
    // Nothing in this function starts the cycle by a call, so the card relies on this flag.
    cycle->isOnEnable = true;
}

void FadingHint(Stage& stage) {
    Engine::RectTransform* card = Card(stage, 1, 3, "ImageFadeAnimation");
    Engine::RectTransform* hintNode = Node("TapHint", card, {110, 110}, {0, 22});
    auto* fade = hintNode->gameObject()->AddComponent<ImageFadeAnimation>();
    fade->image = Picture(hintNode, stage.art.TapHint(110), Color::white());
    fade->fadeSpeed = 0.6f;
    fade->alphaRange = {0.1f, 1.0f};
    fade->curve = AnimationLibrary::Curve("smoothstep");
    Ref<ImageFadeAnimation> target(fade);
    // The director is an object of its own and keeps this callback, so the callback holds a Ref
    // and tests it in case the hint is gone first. The other timed cards do the same.
    stage.director->Every(0.6f, 2.4f, [target] {
        if (target) target->AnimateOut();
    });
    // Same period as the fade-out but 1.2 s later: out at 0.6, 3.0 and 5.4 s, in at 1.8, 4.2 and
    // 6.6 s. With different periods the two would drift into each other.
    stage.director->Every(1.8f, 2.4f, [target] {
        if (target) target->AnimateIn();
    });
}

// Two chests sharing one material: the controller on the first greys both.
void GreyChests(Stage& stage) {
    Engine::RectTransform* card = Card(stage, 2, 3, "UIGrayScaleController");
    auto material = std::make_shared<Engine::Material>("kit:grey");
    Engine::UI::Image* first = nullptr;
    for (int k = 0; k < 2; ++k) {
        Engine::RectTransform* chest = Node(k == 0 ? "Chest" : "SharedChest", card, {104, 104}, {k == 0 ? -64.0f : 64.0f, 22});
        Engine::UI::Image* image = Painted(chest, stage.art.Chest(104), {0.6f, 0.36f, 0.15f, 1});
        // Both images point at the same material object, not at copies; that is why a change made
        // through the first chest shows on the second, which has no controller.
        image->material = material;
        if (k == 0) first = image;
    }
    auto* grey = first->gameObject()->AddComponent<UIEffects::UIGrayScaleController>();
    Ref<UIEffects::UIGrayScaleController> target(grey);
    stage.director->Every(1.0f, 2.0f, [target] {
        // Each call flips the strength to the other end. From 0 it goes to 1 after one second and
        // back to 0 after three; comparing with 0.5 avoids an exact match of floats.
        if (target) target->strength = target->strength > 0.5f ? 0.0f : 1.0f;
    });
}

// The turn ring drains over six seconds, its glow riding the fill's end.
void TurnRing(Stage& stage, Engine::RectTransform* card) {
    Engine::RectTransform* ring = Node("TurnRing", card, {120, 120}, {0, 22});
    Picture(ring, stage.art.Ring(120, 12, {1, 1, 1, 0.15f}), {1, 1, 1, 0.15f});
    Engine::RectTransform* fillNode = Node("Fill", ring, {120, 120});
    auto* fill = Picture(fillNode, stage.art.Ring(120, 12, Color::white()), Color::white());
    fill->type = Engine::ImageType::Filled;
    fill->fillMethod = Engine::FillMethod::Radial360;
    fill->fillOrigin = 2;
    // A node without size at the ring's centre: turning it carries its child, the glow, round the
    // ring at a fixed distance.
    Engine::RectTransform* pivot = Node("GlowPivot", ring, {0, 0});
    // The ring's outer radius is 60 and its band is 12 thick, so 60 - 6 = 54 puts the glow on the
    // middle of the band, at the top.
    Painted(Node("Glow", pivot, {44, 44}, {0, 54}), stage.art.SoftGlow(44, {1, 1, 0.8f, 1}), {1, 1, 0.8f, 0.8f});
    auto* timer = ring->gameObject()->AddComponent<ProfileTimerFillGlow>();
    timer->fillImage = fill;
    timer->glow = Ref<Engine::Transform>(pivot);
    // The two ends lie one full turn apart, so the glow is back at the top when the ring is empty
    // as well as when it is full.
    timer->rotationPoints = {0.0f, -360.0f};
    timer->animationCurve = AnimationLibrary::Curve("linear");
    const Engine::Gradient urgency = AnimationLibrary::Gradient("turnTime");
    Ref<ProfileTimerFillGlow> target(timer);
    // The gradient is captured by value because the local one is gone once this function returns,
    // while the director goes on calling.
    stage.director->EachFrame([target, urgency](float seconds) {
        if (!target) return;
        // The share left falls from 1 towards 0 and jumps back to full every six seconds. At 1.5 s
        // it is 0.75, and the colour is read from the gradient at 0.25, the share already used.
        const float left = 1.0f - std::fmod(seconds / 6.0f, 1.0f);
        target->Fill(left);
        if (target->fillImage) target->fillImage->color = urgency.Evaluate(1.0f - left);
    });
}

// A bar of the given share: the fill's rectangle ends where the share does, and the bar picture
// inside it keeps its full length, cut off by the rectangle.
UIPerfectFill* Bar(Stage& stage, Engine::Transform* parent, const std::string& name, Engine::Vector2 at, Color color) {
    constexpr float width = 260.0f, height = 26.0f;
    Engine::RectTransform* track = Node(name, parent, {width, height}, at);
    Painted(track, stage.art.Pill(static_cast<int>(width), static_cast<int>(height), {0.06f, 0.08f, 0.14f, 1}),
            {0.06f, 0.08f, 0.14f, 1});
    Engine::RectTransform* fillNode = Fill("Fill", track);
    fillNode->gameObject()->AddComponent<Engine::RectMask2D>();
    Engine::RectTransform* picture = Node("Picture", fillNode, {width, height});
    // Anchors and pivot sit on the left edge, so the picture stays put while the rectangle around
    // it changes width. At a share of 0.5 the rectangle is 130 wide and hides the right half of
    // the 260 wide picture; a centred picture would shift with each change.
    picture->setAnchorMin({0, 0.5f});
    picture->setAnchorMax({0, 0.5f});
    picture->setPivot({0, 0.5f});
    Painted(picture, stage.art.Pill(static_cast<int>(width), static_cast<int>(height), color), color);
    auto* fill = fillNode->gameObject()->AddComponent<UIPerfectFill>();
    // Has to match the track's width, as a share is turned into a length by it: with another value
    // a full bar would end short of the track or beyond it.
    fill->totalWidth = width;
    fill->fillDirection = FillDirection::LeftToRight;
    fill->rectTransform = fillNode;
    return fill;
}

void FillBars(Stage& stage) {
    Engine::RectTransform* card = Card(stage, 1, 4, "UIPerfectFill");
    UIPerfectFill* half = Bar(stage, card, "HalfBar", {0, 56}, {0.3f, 0.85f, 0.45f, 1});
    half->Fill(0.5f);
    Label("Half", card, "50%", {120, 34}, {0, 24}, 22, {0.75f, 0.95f, 0.8f, 1});
    UIPerfectFill* rising = Bar(stage, card, "RisingBar", {0, -14}, {1.0f, 0.75f, 0.25f, 1});
    Ref<UIPerfectFill> target(rising);
    stage.director->EachFrame([target](float seconds) {
        // The share rises by 1 in 4 s and starts again at 1.2, so a round takes 4.8 s. For its
        // last 0.8 s the value passed is 1 or more.
        if (target) target->Fill(std::fmod(seconds / 4.0f, 1.2f));
    });
}

}  // namespace

// Places seven cards in rows 2 to 4 of the grid, no two in the same cell. The stage's director
// must already exist, because four of the cards register their timed steps with it while being
// built.
void BuildColourCards(Stage& stage) {
    // Kept in the stage and not in a local, so that code given the stage later can still reach
    // this card.
    stage.turnRingCard = Card(stage, 0, 4, "ProfileTimerFillGlow · TimeLeftAnimation");
    TurnRing(stage, stage.turnRingCard);
    GlowingProfile(stage);
    ShiningBanner(stage);
    CyclingGem(stage);
    FadingHint(stage);
    GreyChests(stage);
    FillBars(stage);
}

}  // namespace Kovra::Verivi::Showcase
