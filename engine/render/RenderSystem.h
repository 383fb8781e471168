#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/app/FrameSystem.h"
#include "engine/math/Color.h"
#include "engine/object/ComponentSelection.h"
#include "engine/render/Renderer.h"
#include "engine/render/Text.h"

namespace Engine {

class SpriteRenderer;
class Camera;
class ArtKit;
class RenderSystem;

// A component that draws itself in the world pass (particle systems), sorted among the sprite
// renderers by the same layer and order rules.
class WorldDrawable {
public:
    virtual ~WorldDrawable() = default;
    virtual int drawSortingLayer() const = 0;
    virtual int drawSortingOrder() const = 0;
    virtual void DrawWorld(RenderSystem& rs, const Camera& cam) const = 0;
};

// Draws the world's sprite renderers and world drawables through the main camera in sorting order
// (layer, then order, then update order), then the overlays (the UI canvas) in the order they were
// added.
class RenderSystem : public FrameSystem {
public:
    explicit RenderSystem(std::unique_ptr<Renderer> renderer);
    ~RenderSystem() override;

    static RenderSystem* Current();

    Renderer& renderer() { return *renderer_; }
    TextEngine& text() { return *text_; }
    // Textures the engine's own drawing paints for itself, on this renderer.
    ArtKit& art() { return *art_; }

    Color clearColor = {0.08f, 0.08f, 0.1f, 1.0f};

    // Drawn after the world, each frame, in the order added; returns an id for RemoveOverlay.
    int AddOverlay(std::function<void(Renderer&)> draw);
    void RemoveOverlay(int id);

    // Written when the system ends (at the end of the run), from the last rendered frame.
    void setScreenshotPath(std::string path) { screenshotPath_ = std::move(path); }
    bool WriteScreenshot(const std::string& path);

    void Render() override;

    // Draws one sprite renderer through a camera (also used by tests and tools).
    static void DrawSprite(Renderer& r, const Camera& cam, const SpriteRenderer& sr);

private:
    std::unique_ptr<Renderer> renderer_;
    std::unique_ptr<TextEngine> text_;
    std::unique_ptr<ArtKit> art_;
    std::vector<std::pair<int, std::function<void(Renderer&)>>> overlays_;
    int nextOverlay_ = 1;
    std::string screenshotPath_;
    bool rendered_ = false;
    RenderSystem* previous_ = nullptr;
    // Sprite renderers and world drawables, in update order, for the world pass.
    ComponentSelection drawables_{&IsWorldDrawn};

    static bool IsWorldDrawn(Component* c);
};

}  // namespace Engine
