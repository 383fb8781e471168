#pragma once

#include <cmath>

#include "engine/math/Color.h"
#include "engine/render/ArtKit.h"

namespace Kovra::Verivi::InventoryArt {

// Pixel shapes the equipment and cosmetic art shares, drawn from signed distances (negative
// inside) with a one-pixel soft edge.
template <class Distance>
void FillShape(Engine::Image& img, Distance distance, Engine::Color color) {
    for (int y = 0; y < img.height; ++y)
        for (int x = 0; x < img.width; ++x) {
            const float d = distance(x + 0.5f, y + 0.5f);
            const float cover = d <= -0.5f ? 1.0f : (d >= 0.5f ? 0.0f : 0.5f - d);
            if (cover > 0.0f) Engine::Paint::BlendPixel(img, x, y, color, cover);
        }
}

// A star of `points` tips between the inner and outer radii, one tip pointing up.
inline float StarDistance(float px, float py, float cx, float cy, float outer, float inner, int points, float turn = 0.0f) {
    const float kPi = 3.14159265f;
    const float dx = px - cx, dy = py - cy;
    const float r = std::hypot(dx, dy);
    float a = std::atan2(dx, -dy) - turn;
    const float sector = 2.0f * kPi / static_cast<float>(points);
    a = std::fmod(std::fmod(a, sector) + sector, sector) - sector * 0.5f;
    const float t = std::fabs(a) / (sector * 0.5f);
    const float edge = outer + (inner - outer) * t;
    return (r - edge) * 0.8f;
}

// One hue of a colour wheel, 0..1, at the given saturation and value.
inline Engine::Color Hue(float h, float s, float v, float a = 1.0f) {
    h = h - std::floor(h);
    const float i = std::floor(h * 6.0f), f = h * 6.0f - i;
    const float p = v * (1 - s), q = v * (1 - f * s), t = v * (1 - (1 - f) * s);
    switch (static_cast<int>(i) % 6) {
        case 0: return {v, t, p, a};
        case 1: return {q, v, p, a};
        case 2: return {p, v, t, a};
        case 3: return {p, q, v, a};
        case 4: return {t, p, v, a};
        default: return {v, p, q, a};
    }
}

}  // namespace Kovra::Verivi::InventoryArt
