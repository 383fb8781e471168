/*
 * Chooses the drawing backend for a run and registers it with the app. InstallPresentation tries
 * an SDL window unless the options say headless, and uses the headless renderer whenever no window
 * resulted. The chosen renderer moves into a RenderSystem, which the app then owns. QuitOnClose
 * joins only when there is a window to close.
 */
#include "engine/render/Presentation.h"

#include <SDL.h>

#include "engine/app/App.h"
#include "engine/log/Debug.h"
#include "engine/render/HeadlessRenderer.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SdlRenderer.h"

namespace Engine {

namespace {
constexpr int kCanvasWidth = 1080;
constexpr int kCanvasHeight = 1920;

// Closes the window when asked; the input system of the engine reads every other event itself.
class QuitOnClose : public FrameSystem {
public:
    explicit QuitOnClose(App& app) : app_(app) {}
    // Peeking only at SDL_QUIT leaves other events queued. The flush drops every pending quit, so
    // one poll calls Quit at most once.
    void PollEvents() override {
        SDL_PumpEvents();
        if (SDL_PeepEvents(nullptr, 0, SDL_PEEKEVENT, SDL_QUIT, SDL_QUIT) > 0) {
            SDL_FlushEvent(SDL_QUIT);
            app_.Quit();
        }
    }

private:
    App& app_;
};
}  // namespace

void InstallPresentation(App& app) {
    const AppOptions& o = app.options();
    std::unique_ptr<Renderer> renderer;
    if (!o.headless) {
        auto sdl = SdlRenderer::CreateWindow("verivi", o.width, o.height, kCanvasWidth, kCanvasHeight);
        if (sdl) {
            sdl->setKeepFrames(!o.screenshot.empty());
            renderer = std::move(sdl);
            app.AddSystem(std::make_unique<QuitOnClose>(app));
        } else {
            Debug::LogError("no window could be opened; running without one");
        }
    }
    if (!renderer) renderer = std::make_unique<HeadlessRenderer>(kCanvasWidth, kCanvasHeight, !o.screenshot.empty());
    auto system = std::make_unique<RenderSystem>(std::move(renderer));
    // The path must be set before the move below empties `system`.
    if (!o.screenshot.empty()) system->setScreenshotPath(o.screenshot);
    app.AddSystem(std::move(system));
}

}  // namespace Engine
