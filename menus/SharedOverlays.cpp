/*
 * Builds the two overlays from code rather than from a saved scene. One shared template makes the
 * root object, its canvas, the view component, the first-wake hider and the dim; each factory then
 * adds only its own content, a turning spinner or a message label, and hands back the view.
 */
#include "menus/SharedOverlays.h"

#include "core/account/ScreenParts.h"
#include "engine/render/ArtKit.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "menus/popups/HideOnFirstWake.h"
#include "menus/anim/Rotation.h"

namespace Kovra::Verivi {

namespace {

// Over the popups (up to 90) and under the loading bar (100).
constexpr int kBufferingOrder = 95;
// Sorted above kBufferingOrder, so a process message covers the spinner when both overlays are up.
constexpr int kProcessOrder = 96;
constexpr Engine::Color kDim{0.02f, 0.03f, 0.06f, 0.7f};

// A hidden full-screen overlay carrying the view T.
template <class T>
T* Overlay(const char* name, int sortingOrder) {
    auto* root = Engine::GameObject::Create<Engine::RectTransform>(name);
    root->AddComponent<Engine::Canvas>()->sortingOrder = sortingOrder;
    auto* view = root->AddComponent<T>();
    root->AddComponent<HideOnFirstWake>();
    // The zero size goes with anchors on opposite corners: the dim has no inset and follows the
    // canvas at any resolution.
    auto* dim = AccountScreens::Node("Dim", root->transform(), {0, 0});
    dim->setAnchorMin({0, 0});
    dim->setAnchorMax({1, 1});
    dim->gameObject()->AddComponent<Engine::UI::Image>()->color = kDim;
    return view;
}

// Draws a faint full ring with a brighter arc on the same centre and radius, so the turning can be
// seen. The art is 160 by 160 like the Spinner node, so it is not stretched. Without a current
// render system it gives null and the image has no sprite.
Engine::SpritePtr SpinnerArc() {
    Engine::RenderSystem* render = Engine::RenderSystem::Current();
    if (render == nullptr) return nullptr;
    return Engine::Sprite::Create(render->art().Get("overlay:spinner", 160, 160, [](Engine::Image& img) {
        Engine::Paint::Ring(img, 80, 80, 62, 14, {1, 1, 1, 0.18f});
        Engine::Paint::Arc(img, 80, 80, 62, 14, 90.0f, 250.0f, {0.45f, 0.8f, 1.0f, 1});
    }));
}

}  // namespace

BufferingView* SharedOverlays::CreateBufferingView() {
    auto* view = Overlay<BufferingView>("BufferingView", kBufferingOrder);
    auto* spinner = AccountScreens::Node("Spinner", view->transform(), {160, 160});
    auto* image = spinner->gameObject()->AddComponent<Engine::UI::Image>();
    image->sprite = SpinnerArc();
    // Leaves taps to the dim behind the spinner.
    image->raycastTarget = false;
    auto* spin = spinner->gameObject()->AddComponent<Rotation>();
    spin->direction = {0, 0, -1};
    spin->speed = 300.0f;
    return view;
}

ProcessView* SharedOverlays::CreateProcessView() {
    auto* view = Overlay<ProcessView>("ProcessView", kProcessOrder);
    view->textMessage = AccountScreens::Label("Message", view->transform(), ProcessView::DEFAULT_MESSAGE, {0, 0});
    view->textMessage->fontSize = 48;
    return view;
}

}  // namespace Kovra::Verivi
