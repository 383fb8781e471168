#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/math/Color.h"

namespace Engine {

// Pixels in memory, 8-bit RGBA, rows from the top (the layout SDL surfaces and PNG files use).
struct Image {
    int width = 0;
    int height = 0;
    std::vector<Color32> pixels;

    Image() = default;
    Image(int w, int h, Color32 fill = {0, 0, 0, 0}) : width(w), height(h), pixels(static_cast<std::size_t>(w) * h, fill) {}

    Color32& at(int x, int yFromTop) { return pixels[static_cast<std::size_t>(yFromTop) * width + x]; }
    Color32 at(int x, int yFromTop) const { return pixels[static_cast<std::size_t>(yFromTop) * width + x]; }
    bool empty() const { return width <= 0 || height <= 0; }
};

// A picture the renderer can draw. Made by a Renderer (CreateTexture); the backend keeps its own
// object behind `native`. Keeps a grey-scale twin on request, for materials that fade to grey.
class Texture {
public:
    Texture(std::string key, int width, int height) : key_(std::move(key)), width_(width), height_(height) {}
    virtual ~Texture() = default;
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    const std::string& key() const { return key_; }
    int width() const { return width_; }
    int height() const { return height_; }

    // The grey-scale copy, when the creator prepared one.
    const Texture* grey() const { return grey_.get(); }
    void setGrey(std::shared_ptr<Texture> grey) { grey_ = std::move(grey); }

private:
    std::string key_;
    int width_;
    int height_;
    std::shared_ptr<Texture> grey_;
};

using TexturePtr = std::shared_ptr<Texture>;

}  // namespace Engine
