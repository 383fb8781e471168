#pragma once

#include <SDL.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <sstream>
#include <string>

#include "engine/render/RenderSystem.h"
#include "engine/render/SdlRenderer.h"
#include "tests/support/TestApp.h"

namespace Testing {

// A test app in a real window, for the window tests: 540 × 960 pixels showing the 1080 × 1920
// canvas unless another size is asked, with screenshots of what it shows. Window tests run under
// an X server (xvfb-run).
class WindowRun {
public:
    // Opens the window and the app; why that failed, or empty. The app keeps its settings and files
    // in `dataDir`, or in the game's default folder when none is named.
    std::string Open(const char* title, const std::string& dataDir = {}, int width = 540, int height = 960) {
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return SDL_GetError();
        const char* driver = SDL_GetCurrentVideoDriver();
        if (driver == nullptr || std::string(driver) != "x11") return "run the window tests under an X server (xvfb-run)";
        auto window = Engine::SdlRenderer::CreateWindow(title, width, height, 1080, 1920);
        if (window == nullptr) return SDL_GetError();
        window->setKeepFrames(true);
        Engine::AppOptions options = TestApp::Headless();
        options.headless = false;
        options.dataDir = dataDir;
        app = std::make_unique<TestApp>(options);
        render = static_cast<Engine::RenderSystem*>(app->app().AddSystem(std::make_unique<Engine::RenderSystem>(std::move(window))));
        return {};
    }

    // The last frame shown, also written to `file`; empty when it could not be read.
    Engine::Image Shot(const char* file) const {
        Engine::Image image;
        if (render->renderer().ReadPixels(image)) Engine::SavePng(image, file);
        return image;
    }

    // A pixel as the failure messages print it.
    static std::string Describe(Engine::Color32 c) {
        std::ostringstream out;
        out << "(" << int{c.r} << ", " << int{c.g} << ", " << int{c.b} << ")";
        return out.str();
    }

    // The screenshot's pixel under a screen point (1080 × 1920, origin bottom-left).
    static Engine::Color32 At(const Engine::Image& image, Engine::Vector2 screen) {
        const int x = std::clamp(static_cast<int>(screen.x * image.width / 1080.0f), 0, image.width - 1);
        const int y = std::clamp(static_cast<int>((1920.0f - screen.y) * image.height / 1920.0f), 0, image.height - 1);
        return image.at(x, y);
    }

    // How many points of the canvas within `half` of `centre` (from the canvas centre, y up), on a
    // grid of 2, are drawn within 40 of `colour` on each channel.
    static int CountNear(const Engine::Image& image, Engine::Color32 colour, Engine::Vector2 centre, Engine::Vector2 half) {
        int n = 0;
        for (float y = centre.y - half.y; y <= centre.y + half.y; y += 2.0f) {
            for (float x = centre.x - half.x; x <= centre.x + half.x; x += 2.0f) {
                const Engine::Color32 c = At(image, {540.0f + x, 960.0f + y});
                n += std::abs(c.r - colour.r) < 40 && std::abs(c.g - colour.g) < 40 && std::abs(c.b - colour.b) < 40;
            }
        }
        return n;
    }

    std::unique_ptr<TestApp> app;
    Engine::RenderSystem* render = nullptr;
};

}  // namespace Testing
