/*
 * Reduces rectangles to the one virtual draw call and writes images to PNG. DrawRect builds
 * corners for DrawQuad, which builds vertices for DrawGeometry, so a backend implements only the
 * last.
 */
#include "engine/render/Renderer.h"

#include <SDL.h>
#include <SDL_image.h>

#include "engine/log/Debug.h"

namespace Engine {

void Renderer::DrawQuad(const Texture* texture, const Vector2 corners[4], Rect uv, Color color, const DrawTag& tag) {
    const Vertex v[4] = {
        {corners[0], color, {uv.x, uv.y}},
        {corners[1], color, {uv.x + uv.width, uv.y}},
        {corners[2], color, {uv.x + uv.width, uv.y + uv.height}},
        {corners[3], color, {uv.x, uv.y + uv.height}},
    };
    // Both triangles share the diagonal from lower-left to upper-right, so the corners must arrive
    // in order around the quad.
    static constexpr int kIdx[6] = {0, 1, 2, 0, 2, 3};
    DrawGeometry(texture, v, kIdx, tag);
}

void Renderer::DrawRect(const Texture* texture, Rect dst, Rect uv, Color color, const DrawTag& tag) {
    const Vector2 c[4] = {{dst.x, dst.y}, {dst.xMax(), dst.y}, {dst.xMax(), dst.yMax()}, {dst.x, dst.yMax()}};
    DrawQuad(texture, c, uv, color, tag);
}

bool SavePng(const Image& image, const std::string& path) {
    if (image.empty()) {
        Debug::LogError("screenshot: no rendered frame to write to " + path);
        return false;
    }
    // The surface borrows the image's pixels without copying, so the image must outlive it, and
    // freeing the surface leaves them alone.
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Color32*>(image.pixels.data()), image.width, image.height,
                                                        32, image.width * 4, SDL_PIXELFORMAT_ABGR8888);
    if (s == nullptr) {
        Debug::LogError(std::string("screenshot: ") + SDL_GetError());
        return false;
    }
    const bool ok = IMG_SavePNG(s, path.c_str()) == 0;
    if (!ok) Debug::LogError("screenshot: cannot write " + path + ": " + IMG_GetError());
    SDL_FreeSurface(s);
    return ok;
}

}  // namespace Engine
