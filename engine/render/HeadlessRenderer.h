#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/render/FrameRecording.h"
#include "engine/render/Renderer.h"

namespace Engine {

// One recorded draw call.
struct DrawRecord {
    DrawTag tag;
    std::string textureKey;  // empty for flat shapes
    Rect bounds;             // canvas pixels covered by the geometry
    Color color;             // the first vertex's colour
    int index = 0;           // place in the frame
};

// A renderer without a window or device: keeps the draw list of the last finished frame. With
// `keepPixels` it also keeps that frame's draw calls and paints them with SDL's software renderer
// when ReadPixels asks, so a screenshot of a headless run shows the real picture and only the
// frame it shows is rasterised.
class HeadlessRenderer : public Renderer {
public:
    explicit HeadlessRenderer(int width = 1080, int height = 1920, bool keepPixels = false);
    ~HeadlessRenderer() override;

    int width() const override { return width_; }
    int height() const override { return height_; }
    TexturePtr CreateTexture(const Image& image, std::string key, bool withGrey = false) override;
    void BeginFrame(Color clear) override;
    void DrawGeometry(const Texture* texture, std::span<const Vertex> vertices, std::span<const int> indices,
                      const DrawTag& tag) override;
    void EndFrame() override;
    bool ReadPixels(Image& out) override;

    // The last finished frame's draws, in drawing order.
    const std::vector<DrawRecord>& lastFrame() const { return last_; }
    // The first draw of the last frame whose label is `label`, or null.
    const DrawRecord* Find(const std::string& label) const;
    int framesRendered() const { return frames_; }

private:
    int width_, height_;
    std::vector<DrawRecord> current_, last_;
    int frames_ = 0;
    FrameRecording recording_;  // used with keepPixels only
    struct Software;
    std::unique_ptr<Software> soft_;
};

}  // namespace Engine
