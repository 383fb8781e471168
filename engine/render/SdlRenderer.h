#pragma once

#include <memory>

#include "engine/render/FrameRecording.h"
#include "engine/render/Renderer.h"

struct SDL_Window;
struct SDL_Renderer;

namespace Engine {

// The window backend: an SDL renderer (vsync) drawing the fixed-size canvas scaled into the
// window, or into a memory surface when made without a window.
class SdlRenderer : public Renderer {
public:
    // Opens a resizable window of windowWidth × windowHeight showing a canvas of canvasWidth × canvasHeight.
    static std::unique_ptr<SdlRenderer> CreateWindow(const char* title, int windowWidth, int windowHeight, int canvasWidth,
                                                     int canvasHeight);
    // Draws into memory with SDL's software renderer (no display needed).
    static std::unique_ptr<SdlRenderer> CreateSoftware(int canvasWidth, int canvasHeight);
    ~SdlRenderer() override;

    int width() const override { return canvasWidth_; }
    int height() const override { return canvasHeight_; }
    TexturePtr CreateTexture(const Image& image, std::string key, bool withGrey = false) override;
    void BeginFrame(Color clear) override;
    void DrawGeometry(const Texture* texture, std::span<const Vertex> vertices, std::span<const int> indices,
                      const DrawTag& tag) override;
    void EndFrame() override;
    bool ReadPixels(Image& out) override;

    SDL_Window* window() const { return window_; }
    // Keep the draw calls of the last finished frame for ReadPixels, which draws that frame again
    // and reads it back; no frame is read back otherwise.
    void setKeepFrames(bool keep) { keepFrame_ = keep; }

private:
    SdlRenderer() = default;
    bool Init(SDL_Window* window, SDL_Renderer* renderer, int canvasWidth, int canvasHeight);
    // The window's back buffer, before it is presented.
    bool ReadBackBuffer(Image& out);

    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    void* surface_ = nullptr;  // SDL_Surface* of the software backend
    int canvasWidth_ = 0, canvasHeight_ = 0;
    FrameRecording recording_;
    bool keepFrame_ = false;
    bool replaying_ = false;
    std::shared_ptr<bool> alive_;
    std::vector<float> xy_, uv_;
    std::vector<int> rgba_;
};

}  // namespace Engine
