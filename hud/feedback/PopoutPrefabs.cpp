/*
 * Builds popouts and bursts in code; the templates return factories that make a fresh object under
 * the parent they are given. Small painters draw the sprites through the art kit, Burst assembles
 * a ring and sparks, and the score templates wire these with labels, timings and curves from a
 * FeedbackLook into their component. Parts that wait for their moment are built switched off. The
 * score templates only build and start nothing, while the queen's factory plays its burst itself.
 */
#include "hud/feedback/PopoutPrefabs.h"

#include <string>

#include "engine/object/GameObject.h"
#include "engine/render/ArtKit.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "hud/HudParts.h"
#include "hud/feedback/CricketScorePopout.h"
#include "hud/feedback/FeedbackLook.h"
#include "hud/feedback/ScorePopout.h"
#include "hud/feedback/ScreenBurst.h"

namespace Prefabs {

namespace {

using namespace Kovra::Verivi;
using Engine::Color;
using Engine::RectTransform;
using HudParts::Flat;
using HudParts::Label;
using HudParts::Node;

constexpr Color kGold{1.0f, 0.82f, 0.25f, 1.0f};

// Two concentric rings, both white so the image's colour can tint them. With 128 pixels and
// thickness 6 the centre is 64, the strong ring has radius 58 and the faint one 50.8.
Engine::SpritePtr Ring(const char* key, int pixels, float thickness) {
    Engine::ArtKit* art = HudParts::Art();
    if (art == nullptr) return nullptr;
    return Engine::Sprite::Create(art->Get(key, pixels, pixels, [pixels, thickness](Engine::Image& img) {
        const float c = pixels * 0.5f;
        Engine::Paint::Ring(img, c, c, c - thickness, thickness, Color::white());
        Engine::Paint::Ring(img, c, c, c - thickness * 2.2f, thickness * 0.5f, {1, 1, 1, 0.45f});
    }));
}

Engine::SpritePtr Badge() {
    Engine::ArtKit* art = HudParts::Art();
    if (art == nullptr) return nullptr;
    return Engine::Sprite::Create(art->Get("feedback:badge", 128, 80, [](Engine::Image& img) {
        Engine::Paint::FillRoundedRect(img, 2, 2, 124, 76, 30, {0.14f, 0.08f, 0.04f, 0.95f});
        // The outline sits 2 pixels further in than the fill on each side, and its corner radius
        // drops from 30 to 28 to match, so the corners stay parallel.
        Engine::Paint::StrokeRoundedRect(img, 4, 4, 120, 72, 28, 3.0f, kGold);
    }));
}

// The trail of one multiplier value: a soft glow in its colour behind what flies, hidden.
Engine::GameObject* TrailGlow(const MultiplierLook& row, Engine::Transform* under, Engine::Vector2 size) {
    Color soft = FeedbackLook::ColourOf(row.colour);
    // The row's own alpha is overridden, so each trail is equally soft.
    soft.a = 0.6f;
    RectTransform* glow = Node(std::string("Trail").append(std::to_string(row.value)), under, size);
    Flat(glow, soft, false, SoftGlow());
    glow->SetAsFirstSibling();
    glow->gameObject()->SetActive(false);
    return glow->gameObject();
}

// One entry per multiplier in the look, in the same order; ScorePopout passes this table to
// Feedback for its colours and trails.
std::vector<Multiplier> MultiplierTable(const FeedbackLook& look, Engine::Transform* under) {
    std::vector<Multiplier> table;
    for (const MultiplierLook& row : look.multiplier)
        table.push_back({row.value, FeedbackLook::ColourOf(row.colour), Engine::Ref<Engine::GameObject>(TrailGlow(row, under, {170, 110}))});
    return table;
}

}  // namespace

Engine::SpritePtr SoftGlow() {
    Engine::ArtKit* art = HudParts::Art();
    if (art == nullptr) return nullptr;
    return Engine::Sprite::Create(art->Get("feedback:glow", 96, 96, [](Engine::Image& img) {
        // Fades from opaque to transparent white at radius 47, one pixel inside the edge of the
        // 96-pixel square, so no square outline shows.
        Engine::Paint::RadialGradient(img, 48, 48, 47, Color::white(), {1, 1, 1, 0});
    }));
}

// Sizes follow the image: 76 pixels give a body of radius 37, one short of the edge, and rings at
// about 29.6 and 17.1 with thicknesses of about 2.7 and 2.4.
Engine::SpritePtr Disc(const char* key, int pixels, Color body, Color rim) {
    Engine::ArtKit* art = HudParts::Art();
    if (art == nullptr) return nullptr;
    return Engine::Sprite::Create(art->Get(key, pixels, pixels, [pixels, body, rim](Engine::Image& img) {
        const float c = pixels * 0.5f;
        Engine::Paint::FillCircle(img, c, c, c - 1.0f, body);
        Engine::Paint::Ring(img, c, c, c * 0.78f, pixels / 28.0f, rim);
        Engine::Paint::Ring(img, c, c, c * 0.45f, pixels / 32.0f, rim);
    }));
}

// Scales its parts from `size`: 150 gives sparks 33 across that fly out 135. With zero sparks it
// is the ring alone. The object stays inactive until ScreenBurst::Play switches it on.
ScreenBurst* Burst(Engine::Transform* parent, float size, int sparks, Color colour) {
    RectTransform* root = Node("Burst", parent, {size, size});
    auto* burst = root->gameObject()->AddComponent<ScreenBurst>();
    burst->startColor = colour;
    burst->ring = Flat(Node("Ring", root, {size, size}), colour, false, Ring("feedback:ring", 128, 6.0f));
    const Engine::SpritePtr dot = SoftGlow();
    for (int i = 0; i < sparks; ++i) burst->sparks.emplace_back(Flat(Node("Spark", root, {size * 0.22f, size * 0.22f}), colour, false, dot));
    burst->spread = size * 0.9f;
    root->gameObject()->SetActive(false);
    return burst;
}

Engine::PrefabFactory ScorePopoutTemplate(const FeedbackLook& look) {
    // The look is captured by value, since the factory may run long after the caller's reference
    // has gone.
    return [look](Engine::Transform* parent) {
        RectTransform* root = Node("ScorePopout", parent, {10, 10});
        auto* popout = root->gameObject()->AddComponent<ScorePopout>();
        popout->group = root->gameObject()->AddComponent<Engine::CanvasGroup>();
        popout->times = look.times;
        popout->scoreTimes = look.scoreTimes;
        popout->waitTime = look.waitTime;
        popout->offsetY = look.offsetY;
        popout->magnitude = look.magnitude;
        popout->offsetForScore = FeedbackLook::VectorOf(look.offsetForScore);
        popout->offsetForScale = FeedbackLook::VectorOf(look.offsetForScale);
        popout->animationCurve = FeedbackLook::CurveOf(look.animationCurve);
        popout->alphaCurve = FeedbackLook::CurveOf(look.alphaCurve);
        popout->animationRotationCurve = FeedbackLook::CurveOf(look.animationRotationCurve);
        popout->animationScaleCurve = FeedbackLook::CurveOf(look.animationScaleCurve);

        popout->scoreText = Label("ScoreText", root, {220, 90}, {0, 0}, 60);
        popout->multiplierText = Label("MultiplierText", root, {160, 80}, {40, -60}, 50);
        popout->multiplier = MultiplierTable(look, popout->scoreText->transform());
        // The multiplier text's glow flies with it: the table's trails stay with the score text.
        RectTransform* badge = Node("ScoreBG", root, {128, 80});
        popout->scoreBG = Flat(badge, Color::white(), false, Badge());
        popout->miniScoreText = Label("MiniScoreText", badge, {120, 70}, {0, 0}, 44, kGold);
        popout->miniScoreText->text = std::string(1, '0');
        // ScorePopout::BadgeIn switches it on once the score text has landed.
        badge->gameObject()->SetActive(false);
        // Sits under the root rather than the text, so Fly has to place it at the landing point;
        // Fly also replaces the white with the flight's colour.
        popout->heatTrailPS = Burst(root, 150, 8, Color::white());
        return root->gameObject();
    };
}

// Builds two groups under one root, the multiplier badge and the puck with its number and score,
// both hidden at first. Alpha and scale use the cricket curves, while the movement curve, wait and
// magnitude are shared with the plain popout.
Engine::PrefabFactory CricketScorePopoutTemplate(const FeedbackLook& look) {
    return [look](Engine::Transform* parent) {
        RectTransform* root = Node("CricketScorePopout", parent, {10, 10});
        auto* popout = root->gameObject()->AddComponent<CricketScorePopout>();
        popout->group = root->gameObject()->AddComponent<Engine::CanvasGroup>();
        popout->waitTime = look.waitTime;
        popout->magnitude = look.magnitude;
        popout->upPoint = {0.0f, 70.0f, 0.0f};
        popout->animationCurve = FeedbackLook::CurveOf(look.animationCurve);
        popout->alphaCurve = FeedbackLook::CurveOf(look.cricketAlphaCurve);
        popout->animationScaleCurve = FeedbackLook::CurveOf(look.cricketScaleCurve);

        RectTransform* badge = Node("ScoreMultiplierGO", root, {76, 76}, {0, 0});
        popout->scoreMultiplierImage = Flat(badge, Color::white());
        popout->scoreMultiplierText = Label("Figure", badge, {76, 60}, {0, 0}, 38, Color::white());
        badge->gameObject()->SetActive(false);
        popout->scoreMultiplierGO = Engine::Ref<Engine::GameObject>(badge->gameObject());
        RectTransform* puck = Node("ScoreGO", root, {96, 96});
        popout->scoreImage = Flat(puck, Color::white());
        popout->scoreNumberImage = Flat(Node("Number", puck, {96, 96}), Color::white());
        popout->scoreNumberText = Label("Score", puck, {140, 90}, {0, 0}, 54, {1, 0.95f, 0.7f, 1});
        puck->gameObject()->SetActive(false);
        popout->scoreGO = Engine::Ref<Engine::GameObject>(puck->gameObject());

        for (const MultiplierLook& row : look.multiplier) {
            const Color colour = FeedbackLook::ColourOf(row.colour);
            // The value is part of the key, so discs of different colours are not asked for under
            // one name.
            const std::string key = std::string("feedback:multiplier:").append(std::to_string(row.value));
            popout->cricketScoreMultiplier.push_back({row.value, colour, Engine::Ref<Engine::GameObject>(TrailGlow(row, puck, {190, 190})),
                                                      Disc(key.c_str(), 76, colour, Color::white())});
        }
        popout->scoreMargeParticleSystem = Burst(root, 170, 10, Color::white());
        popout->scoreMargeGlowParticleSystem = Burst(root, 220, 0, Color::white());
        popout->ringTrailPS = Burst(root, 200, 12, Color::white());
        // These two hang under the puck and move with it, unlike the three above, which belong to
        // the root.
        popout->glowTrailPS = Burst(puck, 150, 0, Color::white());
        popout->sparkTrailPS = Burst(puck, 120, 6, Color::white());
        return root->gameObject();
    };
}

Engine::PrefabFactory QueenCapturedTemplate() {
    return [](Engine::Transform* parent) {
        ScreenBurst* burst = Burst(parent, 240, 14, kGold);
        burst->gameObject()->setName("QueenCaptured");
        // Duration and destroyWhenDone are set before Play because Run reads them; without the
        // latter the finished burst would only hide and stay under the parent.
        burst->duration = 0.8f;
        burst->destroyWhenDone = true;
        burst->Play();
        return burst->gameObject();
    };
}

}  // namespace Prefabs
