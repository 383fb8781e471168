/*
 * Paints the gem and aim-mark pictures in code and builds the button's node tree around an
 * AimAssistView. The creating function hides the root first, then adds the view and hands it a
 * reference to each part it will change later, and last connects the tap to it. Without an art kit
 * the same tree is built with null sprites, so the view's references don't depend on the pictures.
 */
#include "hud/AimAssistPrefab.h"

#include <array>
#include <cmath>

#include "engine/object/GameObject.h"
#include "engine/render/ArtKit.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "hud/AimAssistView.h"
#include "hud/HudParts.h"

namespace Prefabs {

namespace {

using Engine::Color;
using Engine::RectTransform;
using HudParts::Flat;
using HudParts::Label;
using HudParts::Node;
using HudParts::Stretched;

// Side of the gem in picture pixels and also of its node, so both change together. The outline
// scales with it, but the highlight's offset and radius are fixed pixels.
constexpr int kGem = 56;

// A cut gem seen from above: a pale crown over a deeper pavilion, with a thin light edge.
Engine::SpritePtr GemPicture(Engine::ArtKit* art) {
    if (art == nullptr) return nullptr;
    return Engine::Sprite::Create(art->Get("hud:aim:gem", kGem, kGem, [](Engine::Image& img) {
        const float c = kGem * 0.5f, girdle = kGem * 0.38f;
        for (int y = 0; y < kGem; ++y) {
            for (int x = 0; x < kGem; ++x) {
                // Distance from the vertical middle line as a fraction of the half width, 25.76
                // pixels here; 1 is the widest point.
                const float dx = std::fabs(static_cast<float>(x) + 0.5f - c) / (kGem * 0.46f);
                const float fy = static_cast<float>(y) + 0.5f;
                // Crown: a trapezium above the girdle; pavilion: a triangle below it to the point.
                const float crownTop = kGem * 0.16f;
                // The limit widens from 0.62 at the top (y 8.96) to 1 at the girdle (y 21.28),
                // about 16 to 26 pixels each side.
                const bool crown = fy >= crownTop && fy <= girdle && dx <= 0.62f + 0.38f * (fy - crownTop) / (girdle - crownTop);
                // Narrows from 1 at the girdle to 0 at y 47.04; halfway, at y 34.16, the limit is
                // 0.5, about 13 pixels each side.
                const bool pavilion = fy > girdle && dx <= 1.0f - (fy - girdle) / (kGem * 0.84f - girdle);
                if (!crown && !pavilion) continue;
                const Color fill = crown ? Color{0.62f, 0.95f, 1.0f, 1.0f} : Color{0.12f, 0.62f, 0.92f, 1.0f};
                Engine::Paint::BlendPixel(img, x, y, fill, 1.0f);
            }
        }
        // Painted after the fill, which would otherwise cover it.
        Engine::Paint::FillCircle(img, c - 6.0f, kGem * 0.26f, 3.0f, Color::white());
    }));
}

Engine::SpritePtr AimMark(Engine::ArtKit* art) {
    if (art == nullptr) return nullptr;
    return Engine::Sprite::Create(art->Get("hud:aim:mark", 84, 84, [](Engine::Image& img) {
        Engine::Paint::Ring(img, 42, 42, 30, 7, Color::white());
        Engine::Paint::FillCircle(img, 42, 42, 7, Color::white());
        // Four ticks as x, y, width, height, each centred on the ring's axes at 42: 38 plus half
        // of 8.
        for (const auto& [x, y, w, h] : {std::array{38.0f, 0.0f, 8.0f, 16.0f}, std::array{38.0f, 68.0f, 8.0f, 16.0f},
                                        std::array{0.0f, 38.0f, 16.0f, 8.0f}, std::array{68.0f, 38.0f, 16.0f, 8.0f}})
            Engine::Paint::FillRoundedRect(img, x, y, w, h, 3.0f, Color::white());
    }));
}

}  // namespace

Kovra::Verivi::AimAssistView* CreateAimAssistButton(Engine::Transform* parent, Engine::Vector2 at) {
    using Kovra::Verivi::AimAssistView;
    Engine::ArtKit* art = HudParts::Art();
    RectTransform* root = Node("AimAssist", parent, {300, 120}, at);
    // Hidden before the view is added and not shown again here, so the view's references are
    // filled in while the root is inactive.
    root->gameObject()->SetActive(false);
    auto* view = root->gameObject()->AddComponent<AimAssistView>();
    view->canvasGroup = root->gameObject()->AddComponent<Engine::CanvasGroup>();

    RectTransform* face = Node("Button", root, {300, 120});
    Flat(face, {0.2f, 0.13f, 0.07f, 0.92f}, true, art != nullptr ? Engine::Sprite::Create(art->RoundedRect(300, 120, 60, Color::white())) : nullptr);
    view->aimAssistButton = face->gameObject()->AddComponent<Engine::Button>();
    Flat(Node("Mark", face, {84, 84}, {-92, 0}), {1.0f, 0.82f, 0.3f, 1.0f}, false, AimMark(art));
    view->aimAssistCost = Label("Cost", face, {200, 80}, {30, 0}, 40, {1, 0.95f, 0.8f, 1});
    view->gemsImage = Flat(Node("Gem", face, {kGem, kGem}, {112, 0}), Color::white(), false, GemPicture(art));
    RectTransform* border = Node("BorderHighlight", root, {312, 132});
    // Zero alpha makes the border invisible at first; it is 12 units larger than the button in
    // both directions.
    Flat(border, {1.0f, 0.82f, 0.3f, 0.0f});
    view->borderHighlight = Engine::Ref<Engine::GameObject>(border->gameObject());

    // The hint: a dark backdrop over the screen and a line pointing at the button.
    RectTransform* backdrop = Node("BlackBG", root, {2400, 4000});
    Flat(backdrop, {0, 0, 0, 0.6f});
    backdrop->gameObject()->SetActive(false);
    view->blackBG = Engine::Ref<Engine::GameObject>(backdrop->gameObject());
    RectTransform* hint = Node("TutorialHint", root, {620, 110}, {-150, 150});
    Flat(hint, {0.1f, 0.07f, 0.05f, 0.92f});
    Label("Text", hint, {600, 100}, {0, 0}, 40)->text = "Tap for a longer aim line!";
    hint->gameObject()->SetActive(false);
    view->tutorialHintObject = Engine::Ref<Engine::GameObject>(hint->gameObject());
    // The backdrop sits behind the button, the hint above it.
    backdrop->SetAsFirstSibling();

    Engine::Ref<AimAssistView> self(view);
    // The handler holds a Ref and tests it on each tap, rather than relying on the raw pointer.
    view->aimAssistButton->onClick.Add([self] {
        if (self) self->OnAimAssistTap();
    });
    return view;
}

}  // namespace Prefabs
