#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/render/Rect.h"
#include "engine/render/Texture.h"

namespace Engine {

// One corner of drawn geometry. Positions are canvas pixels, origin bottom-left, y up; uv (0,0) is
// the texture's lower-left corner.
struct Vertex {
    Vector2 position;
    Color color = Color::white();
    Vector2 uv;
};

enum class DrawKind { Sprite, Text, Shape, Image };

// What a draw call was, for the recorded draw list of the headless backend and for statistics.
struct DrawTag {
    DrawKind kind = DrawKind::Shape;
    std::string label;  // the object's name for sprites, the whole plain text for texts
    std::string part;   // for texts: the piece of the text this call draws
    int sortingLayer = 0;
    int order = 0;
};

// Draws textured triangles into a canvas of fixed logical size (1080 × 1920 for the game; the
// window backend scales it to the window). Between BeginFrame and EndFrame calls are drawn in the
// order they arrive, later over earlier.
class Renderer {
public:
    virtual ~Renderer() = default;

    virtual int width() const = 0;
    virtual int height() const = 0;

    // Pixels become a texture. With `withGrey` a grey-scale twin is made too.
    virtual TexturePtr CreateTexture(const Image& image, std::string key, bool withGrey = false) = 0;

    virtual void BeginFrame(Color clear) = 0;
    // `texture` may be null for flat-coloured shapes. Indices name triangles, three at a time.
    virtual void DrawGeometry(const Texture* texture, std::span<const Vertex> vertices, std::span<const int> indices,
                              const DrawTag& tag) = 0;
    virtual void EndFrame() = 0;

    // The last finished frame as pixels; false when this backend keeps no pixels.
    virtual bool ReadPixels(Image& out) = 0;

    // A quad given by its four corners (lower-left, lower-right, upper-right, upper-left) with the
    // uv rectangle `uv` (x, y, w, h in 0..1).
    void DrawQuad(const Texture* texture, const Vector2 corners[4], Rect uv, Color color, const DrawTag& tag);
    // An axis-aligned rectangle of the canvas.
    void DrawRect(const Texture* texture, Rect dst, Rect uv, Color color, const DrawTag& tag);

    // Draw calls since the renderer was made.
    std::uint64_t drawCalls() const { return drawCalls_; }

protected:
    std::uint64_t drawCalls_ = 0;
};

// Writes pixels to a PNG file (SDL2_image); false with the reason logged when it fails.
bool SavePng(const Image& image, const std::string& path);

}  // namespace Engine
