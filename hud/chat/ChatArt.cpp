/*
 * Paints the chat's pictures from a few basic shapes and wraps each as a sprite. Bubble,
 * ButtonFace and Cross hand ArtKit a key, a size and a painting callback through Painted, while
 * Card takes ArtKit's rounded rectangle. Rows count downwards, so a larger y lies lower in the
 * picture.
 */
#include "hud/chat/ChatArt.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/render/ArtKit.h"

namespace Prefabs::ChatArt {

namespace {

using Engine::Color;
using Engine::Image;

constexpr int kTail = 26;

// Twice the signed area of the triangle a, b, p: the sign tells on which side of the line ab the
// point lies.
float Cross2(float ax, float ay, float bx, float by, float px, float py) { return (bx - ax) * (py - ay) - (by - ay) * (px - ax); }

// A filled triangle, its edges softened over one pixel.
void Triangle(Image& img, float ax, float ay, float bx, float by, float cx, float cy, Color color) {
    // One pixel more on each side, so the soft rim just outside the shape is visited too.
    const int x0 = static_cast<int>(std::floor(std::min({ax, bx, cx}))) - 1, x1 = static_cast<int>(std::ceil(std::max({ax, bx, cx}))) + 1;
    const int y0 = static_cast<int>(std::floor(std::min({ay, by, cy}))) - 1, y1 = static_cast<int>(std::ceil(std::max({ay, by, cy}))) + 1;
    const float area = Cross2(ax, ay, bx, by, cx, cy);
    // Corners on one line enclose nothing, and two equal corners would make edge() divide by a
    // zero length.
    if (std::fabs(area) < 1e-3f) return;
    const auto edge = [&](float px, float py, float ux, float uy, float vx, float vy) {
        const float length = std::hypot(vx - ux, vy - uy);
        // Dividing by the edge's length gives a distance in pixels; the area's sign makes it
        // positive inside for either winding of the corners.
        return (area > 0 ? 1.0f : -1.0f) * Cross2(ux, uy, vx, vy, px, py) / length;
    };
    for (int y = y0; y <= y1; ++y) {
        for (int x = x0; x <= x1; ++x) {
            const float px = static_cast<float>(x) + 0.5f, py = static_cast<float>(y) + 0.5f;
            const float d = std::min({edge(px, py, ax, ay, bx, by), edge(px, py, bx, by, cx, cy), edge(px, py, cx, cy, ax, ay)});
            // A pixel centre on an edge is half covered; half a pixel further in it is full, half
            // a pixel out empty.
            const float coverage = std::clamp(d + 0.5f, 0.0f, 1.0f);
            if (coverage > 0.0f) Engine::Paint::BlendPixel(img, x, y, color, coverage);
        }
    }
}

Engine::SpritePtr Painted(Engine::ArtKit* art, const std::string& key, int w, int h, const std::function<void(Image&)>& paint) {
    if (art == nullptr) return nullptr;
    return Engine::Sprite::Create(art->Get(key, w, h, paint));
}

}  // namespace

Engine::SpritePtr Bubble(Engine::ArtKit* art, int w, int h) {
    return Painted(art, "chat:bubble:" + std::to_string(w) + "x" + std::to_string(h), w, h, [w, h](Image& img) {
        const float body = static_cast<float>(h - kTail);
        // Half the body's height, at most 36: an h of 86 leaves a body of 60 and a radius of 30.
        const float radius = std::min(body * 0.5f, 36.0f);
        // The shadow first, so the balloon sits on it.
        Engine::Paint::FillRoundedRect(img, 4, kTail + 6, static_cast<float>(w - 8), body - 6, radius, {0, 0, 0, 0.22f});
        Engine::Paint::FillRoundedRect(img, 2, kTail, static_cast<float>(w - 6), body - 6, radius, Color::white());
        const float tx = std::min(70.0f, w * 0.3f);
        // The base starts two pixels inside the body, which hides its soft edge where the two
        // join.
        Triangle(img, tx - 20, kTail + 2.0f, tx + 22, kTail + 2.0f, tx - 6, 1.0f, Color::white());
    });
}

Engine::SpritePtr ButtonFace(Engine::ArtKit* art, int size) {
    return Painted(art, "chat:button:" + std::to_string(size), size, size, [size](Image& img) {
        const float c = size * 0.5f;
        Engine::Paint::SoftShadow(img, c + 3, c + 5, c - 8, 5, {0, 0, 0, 0.35f});
        Engine::Paint::FillCircle(img, c, c, c - 6, {0.16f, 0.55f, 0.86f, 1});
        Engine::Paint::FillCircle(img, c - size * 0.06f, c - size * 0.08f, c - 14, {1, 1, 1, 0.12f});
        Engine::Paint::Ring(img, c, c, c - 8, 4, {1, 1, 1, 0.85f});
        // Sits above the middle to leave room for the tail: at size 150 the balloon spans y 43 to
        // 94 and the tail ends at 112.
        const float bw = size * 0.5f, bh = size * 0.34f, bx = c - bw * 0.5f, by = c - bh * 0.62f;
        Engine::Paint::FillRoundedRect(img, bx, by, bw, bh, bh * 0.45f, Color::white());
        Triangle(img, bx + bw * 0.18f, by + bh - 2, bx + bw * 0.46f, by + bh - 2, bx + bw * 0.12f, by + bh + size * 0.12f, Color::white());
        const Color dot{0.16f, 0.55f, 0.86f, 1};
        for (int i = -1; i <= 1; ++i) Engine::Paint::FillCircle(img, c + i * bw * 0.24f, by + bh * 0.5f, size * 0.035f, dot);
    });
}

Engine::SpritePtr Card(Engine::ArtKit* art, int w, int h, float radius) {
    if (art == nullptr) return nullptr;
    return Engine::Sprite::Create(art->RoundedRect(w, h, radius, Color::white()));
}

Engine::SpritePtr Cross(Engine::ArtKit* art, int size) {
    return Painted(art, "chat:cross:" + std::to_string(size), size, size, [size](Image& img) {
        const float c = size * 0.5f, r = size * 0.3f, t = size * 0.07f;
        Engine::Paint::FillCircle(img, c, c, c - 2, {0.8f, 0.22f, 0.2f, 1});
        // One bar per diagonal. The offset n is square to the bar and t long, so the bar is 2t
        // thick, about 13 at size 92.
        for (int sign : {-1, 1}) {
            // Each bar as two triangles along the diagonal.
            const float dx = r, dy = r * sign, nx = -dy / std::hypot(dx, dy) * t, ny = dx / std::hypot(dx, dy) * t;
            Triangle(img, c - dx + nx, c - dy + ny, c + dx + nx, c + dy + ny, c + dx - nx, c + dy - ny, Color::white());
            Triangle(img, c - dx + nx, c - dy + ny, c + dx - nx, c + dy - ny, c - dx - nx, c - dy - ny, Color::white());
        }
    });
}

}  // namespace Prefabs::ChatArt
