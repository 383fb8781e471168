/*
 * Wires the UI into an app's run and lays out its canvases. InstallInterface sets the screen size,
 * hooks UI drawing into the renderer, picks the device backend and adds the systems. LayoutSystem
 * then refreshes and lays out each canvas, both in the frame's layout step and when a scene is
 * built.
 */
#include "engine/ui/InterfaceSystems.h"

#include <memory>

#include "engine/app/App.h"
#include "engine/glue/Device.h"
#include "engine/glue/HeadlessDevice.h"
#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"
#include "engine/query2d/TriggerSystem.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/UIRenderer.h"

namespace Engine {

void LayoutSystem::LayoutAll() {
    for (Canvas* c : Canvas::AllInDrawOrder()) {
        // Refresh comes first because the layout below reads the canvas's own rect.
        c->Refresh();
        LayoutRebuilder::ForceRebuildLayoutImmediate(c->rectTransform());
    }
}

void LayoutSystem::Layout() { LayoutAll(); }

void InstallInterface(App& app) {
    // The UI lives in the renderer's canvas when a presentation runs, else in the window size asked for.
    const AppOptions& o = app.options();
    Input::SetScreenSize({static_cast<float>(o.width), static_cast<float>(o.height)});
    if (RenderSystem* render = app.FindSystem<RenderSystem>()) {
        // Replaces the requested size with the renderer's, so screen coordinates match the surface
        // the overlay draws on.
        Input::SetScreenSize({static_cast<float>(render->renderer().width()), static_cast<float>(render->renderer().height())});
        render->AddOverlay([](Renderer& r) { UIRenderer::DrawAll(r); });
    }
    // Chosen by the option alone, whether or not a RenderSystem was found.
    if (o.headless) {
        Device::SetBackend(std::make_unique<HeadlessDevice>());
    } else {
        Device::SetBackend(std::make_unique<DesktopDevice>());
    }
    app.AddSystem(std::make_unique<InputSystem>());
    app.AddSystem(std::make_unique<TriggerSystem>());
    app.AddSystem(std::make_unique<EventSystem>());
    app.AddSystem(std::make_unique<LayoutSystem>());
}

}  // namespace Engine
