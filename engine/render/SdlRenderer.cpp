/*
 * Draws the engine's triangles with SDL, either into a window or into a memory surface. Both
 * factories create the SDL objects and hand them to Init, after which the renderer owns them.
 * DrawGeometry converts from y-up canvas coordinates to SDL's y-down ones. Memory pixels can be
 * read directly, but a window's cannot be relied on after presenting, so with frame keeping on,
 * the draw calls are recorded and ReadPixels replays them. Textures share a flag with their
 * renderer that tells them whether it still exists.
 */
#include "engine/render/SdlRenderer.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/log/Debug.h"

namespace Engine {

namespace {
class SdlTexture : public Texture {
public:
    SdlTexture(std::string key, int w, int h, SDL_Texture* tex, std::shared_ptr<bool> alive)
        : Texture(std::move(key), w, h), tex_(tex), alive_(std::move(alive)) {}
    // A texture may outlive its renderer (held by a cache); SDL frees it with the renderer then.
    ~SdlTexture() override {
        if (*alive_) SDL_DestroyTexture(tex_);
    }
    SDL_Texture* tex_;
    std::shared_ptr<bool> alive_;
};

SDL_Texture* Upload(SDL_Renderer* r, const Image& img) {
    SDL_Texture* t = SDL_CreateTexture(r, SDL_PIXELFORMAT_ABGR8888, SDL_TEXTUREACCESS_STATIC, img.width, img.height);
    if (t == nullptr) return nullptr;
    // Rows are tightly packed, four bytes per pixel, hence the pitch of width * 4.
    SDL_UpdateTexture(t, nullptr, img.pixels.data(), img.width * 4);
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
    return t;
}

// Clamps first so that out-of-range colours don't wrap around in the cast; 0.5 becomes 127.5 and
// rounds to 128.
Uint8 To8(float v) { return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); }
}  // namespace

std::unique_ptr<SdlRenderer> SdlRenderer::CreateWindow(const char* title, int windowWidth, int windowHeight, int canvasWidth,
                                                       int canvasHeight) {
    if ((SDL_WasInit(SDL_INIT_VIDEO) == 0) && SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        Debug::LogError(std::string("video: ") + SDL_GetError());
        return nullptr;
    }
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    // SDL's software renderer presents through a window surface, and SDL makes that surface with
    // an OpenGL renderer unless told not to: on a machine without a GPU that loads the software
    // GL stack (LLVM, tens of MB and a thread per core) for nothing. Asked for the software
    // renderer, the window gets the plain framebuffer.
    const char* driver = SDL_GetHint(SDL_HINT_RENDER_DRIVER);
    if (driver != nullptr && SDL_strcasecmp(driver, "software") == 0) {
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    }
    SDL_Window* w = SDL_CreateWindow(title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, windowWidth, windowHeight,
                                     SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (w == nullptr) {
        Debug::LogError(std::string("window: ") + SDL_GetError());
        return nullptr;
    }
    SDL_Renderer* r = SDL_CreateRenderer(w, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    // Falls back to software drawing when no accelerated renderer with vsync can be made.
    if (r == nullptr) r = SDL_CreateRenderer(w, -1, SDL_RENDERER_SOFTWARE);
    if (r == nullptr) {
        Debug::LogError(std::string("renderer: ") + SDL_GetError());
        SDL_DestroyWindow(w);
        return nullptr;
    }
    std::unique_ptr<SdlRenderer> out(new SdlRenderer());
    out->Init(w, r, canvasWidth, canvasHeight);
    return out;
}

std::unique_ptr<SdlRenderer> SdlRenderer::CreateSoftware(int canvasWidth, int canvasHeight) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, canvasWidth, canvasHeight, 32, SDL_PIXELFORMAT_ABGR8888);
    if (s == nullptr) return nullptr;
    SDL_Renderer* r = SDL_CreateSoftwareRenderer(s);
    if (r == nullptr) {
        SDL_FreeSurface(s);
        return nullptr;
    }
    std::unique_ptr<SdlRenderer> out(new SdlRenderer());
    // Ownership passes to the new object, whose destructor frees the surface. A set surface_ also
    // tells ReadPixels to copy straight from memory.
    out->surface_ = s;
    out->Init(nullptr, r, canvasWidth, canvasHeight);
    return out;
}

bool SdlRenderer::Init(SDL_Window* window, SDL_Renderer* renderer, int canvasWidth, int canvasHeight) {
    window_ = window;
    renderer_ = renderer;
    canvasWidth_ = canvasWidth;
    canvasHeight_ = canvasHeight;
    alive_ = std::make_shared<bool>(true);
    // SDL then scales and letterboxes the canvas into the window at any window size. A memory
    // surface already has the canvas size and needs no scaling.
    if (window_ != nullptr) SDL_RenderSetLogicalSize(renderer_, canvasWidth, canvasHeight);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    return true;
}

SdlRenderer::~SdlRenderer() {
    // Cleared before the renderer goes, because destroying it frees its textures too; a texture
    // released later would otherwise free its handle a second time.
    if (alive_) *alive_ = false;
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (surface_) SDL_FreeSurface(static_cast<SDL_Surface*>(surface_));
    if (window_) SDL_DestroyWindow(window_);
}

TexturePtr SdlRenderer::CreateTexture(const Image& image, std::string key, bool withGrey) {
    SDL_Texture* t = Upload(renderer_, image);
    if (t == nullptr) {
        Debug::LogError("texture " + key + ": " + SDL_GetError());
        // The caller still gets an object with the right size, but DrawGeometry finds no SDL
        // texture in it and draws flat colour.
        return std::make_shared<Texture>(std::move(key), image.width, image.height);
    }
    auto tex = std::make_shared<SdlTexture>(key, image.width, image.height, t, alive_);
    if (withGrey) {
        Image g = image;
        for (Color32& p : g.pixels) {
            // The weights add up to 256, so the shift divides by their sum, and 128 rounds to
            // nearest. Pure red gives (255 * 77 + 128) >> 8 = 77, and white stays 255. Alpha is
            // left as it was.
            const auto l = static_cast<std::uint8_t>((p.r * 77 + p.g * 150 + p.b * 29 + 128) >> 8);
            p.r = p.g = p.b = l;
        }
        // Passing false ends the recursion after one twin.
        tex->setGrey(CreateTexture(g, key + "#grey", false));
    }
    return tex;
}

void SdlRenderer::BeginFrame(Color clear) {
    // A replay comes back through these same calls and must not record over the frame it is
    // reading.
    if (keepFrame_ && !replaying_) recording_.Begin(clear);
    SDL_SetRenderDrawColor(renderer_, To8(clear.r), To8(clear.g), To8(clear.b), 255);
    SDL_RenderClear(renderer_);
}

void SdlRenderer::DrawGeometry(const Texture* texture, std::span<const Vertex> vertices, std::span<const int> indices,
                               const DrawTag&) {
    ++drawCalls_;
    if (keepFrame_ && !replaying_) recording_.Add(texture, vertices, indices);
    const std::size_t n = vertices.size();
    // The buffers are members so that their memory is reused from one draw call to the next.
    xy_.resize(n * 2);
    uv_.resize(n * 2);
    rgba_.resize(n);
    const float h = static_cast<float>(canvasHeight_);
    for (std::size_t i = 0; i < n; ++i) {
        const Vertex& v = vertices[i];
        xy_[2 * i] = v.position.x;
        // Both flips are needed: on a canvas 1920 high, y = 0 becomes 1920, the bottom row for
        // SDL, and v = 0 becomes 1, the bottom of the texture.
        xy_[2 * i + 1] = h - v.position.y;
        uv_[2 * i] = v.uv.x;
        uv_[2 * i + 1] = 1.0f - v.uv.y;
        const SDL_Color c{To8(v.color.r), To8(v.color.g), To8(v.color.b), To8(v.color.a)};
        // Packs the four colour bytes into one int, which SDL reads back as an SDL_Color with the
        // stride of 4 given below.
        std::memcpy(&rgba_[i], &c, sizeof c);
    }
    SDL_Texture* t = nullptr;
    // A null texture or one of another class leaves t null, which SDL draws in the vertex colours
    // alone.
    if (auto* st = dynamic_cast<const SdlTexture*>(texture)) t = st->tex_;
    SDL_RenderGeometryRaw(renderer_, t, xy_.data(), 8, reinterpret_cast<const SDL_Color*>(rgba_.data()), 4, uv_.data(), 8,
                          static_cast<int>(n), indices.data(), static_cast<int>(indices.size()), 4);
}

void SdlRenderer::EndFrame() {
    if (keepFrame_) recording_.End();
    if (window_ != nullptr) {
        SDL_RenderPresent(renderer_);
    } else {
        // Nothing is presented without a window, so the queued drawing has to be pushed into the
        // surface here.
        SDL_RenderFlush(renderer_);
    }
}

bool SdlRenderer::ReadBackBuffer(Image& out) {
    SDL_Rect vp;
    float sx = 1, sy = 1;
    SDL_RenderGetViewport(renderer_, &vp);
    SDL_RenderGetScale(renderer_, &sx, &sy);
    // The viewport is in canvas units and the scale turns it into window pixels: 1080 by 1920 at
    // 0.5 reads 540 by 960. A window's image therefore has the size shown on screen, not the
    // canvas size.
    const int w = static_cast<int>(std::floor(vp.w * sx)), hh = static_cast<int>(std::floor(vp.h * sy));
    out = Image(w, hh);
    return SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ABGR8888, out.pixels.data(), w * 4) == 0;
}

bool SdlRenderer::ReadPixels(Image& out) {
    if (surface_ != nullptr) {
        SDL_RenderFlush(renderer_);
        auto* s = static_cast<SDL_Surface*>(surface_);
        out = Image(s->w, s->h);
        for (int y = 0; y < s->h; ++y) {
            // Copied row by row, since the surface's pitch may be wider than its pixels.
            std::memcpy(&out.pixels[static_cast<std::size_t>(y) * s->w], static_cast<const char*>(s->pixels) + y * s->pitch,
                        static_cast<std::size_t>(s->w) * 4);
        }
        // Blending can leave partial alpha behind; the picture should be opaque.
        for (Color32& p : out.pixels) p.a = 255;
        return true;
    }
    if (!keepFrame_ || !recording_.hasFrame()) return false;
    // The presented frame's back buffer is undefined, so the kept frame is drawn again and read
    // before anything presents it.
    replaying_ = true;
    recording_.Replay(*this);
    replaying_ = false;
    if (!ReadBackBuffer(out)) {
        // Drops the half-filled image so that a failed read leaves `out` empty.
        out = Image();
        return false;
    }
    for (Color32& p : out.pixels) p.a = 255;
    return true;
}

}  // namespace Engine
