#pragma once

#include <functional>
#include <string>
#include <unordered_map>

#include "engine/math/Color.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"

namespace Engine {

// Pixel painting for art made by code: shapes with anti-aliased edges, composed with
// source-over blending. Coordinates are pixels from the image's top-left corner.
namespace Paint {
// Source-over of `color` into one pixel with a coverage of 0..1; pixels outside are left alone.
void BlendPixel(Image& img, int x, int y, Color color, float coverage);
void FillCircle(Image& img, float cx, float cy, float radius, Color color);
void Ring(Image& img, float cx, float cy, float radius, float thickness, Color color);
// An arc of a ring from `startDeg` sweeping `sweepDeg` counter-clockwise (0° points right).
void Arc(Image& img, float cx, float cy, float radius, float thickness, float startDeg, float sweepDeg, Color color);
void FillRoundedRect(Image& img, float x, float y, float w, float h, float radius, Color color);
void StrokeRoundedRect(Image& img, float x, float y, float w, float h, float radius, float thickness, Color color);
// Top to bottom over the whole image.
void LinearGradient(Image& img, Color top, Color bottom);
void RadialGradient(Image& img, float cx, float cy, float radius, Color inner, Color outer);
// A blurred dark disc, for shadows under discs.
void SoftShadow(Image& img, float cx, float cy, float radius, float blur, Color color);
// Wood: bands along x disturbed by value noise, between two colours.
void WoodGrain(Image& img, Color light, Color dark, unsigned seed);
// Smooth value noise in 0..1.
float ValueNoise(float x, float y, unsigned seed);
}  // namespace Paint

// Textures painted at start-up, kept by key so each is made once.
class ArtKit {
public:
    explicit ArtKit(Renderer& renderer) : renderer_(renderer) {}

    // The texture under `key`, painting it with `paint` the first time.
    TexturePtr Get(const std::string& key, int width, int height, const std::function<void(Image&)>& paint,
                   bool withGrey = false);
    bool Has(const std::string& key) const { return cache_.count(key) != 0; }
    std::size_t size() const { return cache_.size(); }

    // Common pieces.
    TexturePtr Circle(int diameter, Color color);
    TexturePtr RingTexture(int diameter, float thickness, Color color);
    TexturePtr RoundedRect(int w, int h, float radius, Color color);
    TexturePtr White();  // a 4 × 4 white texture for flat shapes

private:
    Renderer& renderer_;
    std::unordered_map<std::string, TexturePtr> cache_;
};

}  // namespace Engine
