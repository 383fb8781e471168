/*
 * Builds the animation showcase from code: camera and backdrop, three canvases, a director, then
 * the cards, the world strip and the popups. A Stage carries the painter, the canvas roots and the
 * director to the builders, so these are filled in before the first builder runs.
 */
#include "menus/showcase/AnimationKitScene.h"

#include "engine/object/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Canvas.h"
#include "menus/showcase/ShowcaseParts.h"

namespace Kovra::Verivi::Showcase {

namespace {

Engine::RectTransform* CanvasRoot(const char* name, int sortingOrder) {
    auto* object = Engine::GameObject::Create<Engine::RectTransform>(name);
    object->AddComponent<Engine::Canvas>()->sortingOrder = sortingOrder;
    return static_cast<Engine::RectTransform*>(object->transform());
}

// The camera sees 19.2 world units from top to bottom: one unit is 100 canvas pixels.
void CameraAndBackdrop(Stage& stage) {
    auto* camera = Engine::GameObject::Create("Main Camera")->AddComponent<Engine::Camera>();
    // The size is half the visible height: 2 × 9.6 = 19.2 units, and 1920 canvas pixels / 19.2 =
    // 100.
    camera->setOrthographicSize(9.6f);
    auto* backdrop = Engine::GameObject::Create("Backdrop")->AddComponent<Engine::SpriteRenderer>();
    // Painted small and stretched: a smooth gradient loses nothing.
    if (Engine::SpritePtr painted = stage.art.Backdrop(270, 480)) backdrop->setSprite(MenuArt::World(painted->texture(), 25.0f));
    backdrop->setSortingOrder(-100);
}

}  // namespace

void BuildAnimationKitScene() {
    Engine::RenderSystem* render = Engine::RenderSystem::Current();
    Stage stage{MenuArt(render != nullptr ? &render->art() : nullptr)};
    CameraAndBackdrop(stage);
    stage.cards = CanvasRoot("Cards", 0);
    stage.popups = CanvasRoot("Popups", 10);
    stage.panels = CanvasRoot("Panels", 20);
    stage.director = Engine::GameObject::Create("ShowcaseDirector")->AddComponent<ShowcaseDirector>();
    Label("Title", stage.cards, "Animation kit", {700, 80}, {-120, 880}, 48, {1.0f, 0.82f, 0.3f, 1});
    BuildTransformCards(stage);
    BuildColourCards(stage);
    BuildHelperCards(stage);
    BuildWorldStrip(stage);
    BuildPopups(stage);
}

}  // namespace Kovra::Verivi::Showcase
