/*
 * Paints the lobby's room pictures in code and fills the sprite registry's room lists with them.
 * Install walks the room ids and derives each room's gradient, icons, plate and backdrops from the
 * one colour RoomColor gives. The pictures go through PaintedSprite, which hands a key, a size and
 * a paint function to the renderer's art kit and returns null when there is no renderer. The
 * monument and stadium painters work in fractions of the picture width and draw back to front, so
 * the order of their calls decides what covers what. The lists are indexed by room id.
 */
#include "menus/lobby/RoomArt.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "core/assets/AssetManager.h"
#include "engine/render/ArtKit.h"
#include "engine/render/RenderSystem.h"

namespace Kovra::Verivi {

namespace {

using Engine::Color;
using Engine::Image;
namespace Paint = Engine::Paint;

struct Point {
    float x, y;
};

// One colour per room, from the cheapest street room to the champions' hall.
constexpr std::array<Color, RoomArt::ROOM_COUNT> kRoomColors{{
    {0.20f, 0.62f, 0.86f, 1},
    {0.16f, 0.66f, 0.42f, 1},
    {0.92f, 0.55f, 0.16f, 1},
    {0.14f, 0.50f, 0.72f, 1},
    {0.66f, 0.30f, 0.82f, 1},
    {0.86f, 0.24f, 0.30f, 1},
}};

// Scales the brightness and keeps the alpha. Nothing is clamped here, so a factor above 1 can push
// a channel past 1: 0.895 at 1.2 gives 1.074.
Color Shade(Color c, float k) { return {c.r * k, c.g * k, c.b * k, c.a}; }
// Linear blend, alpha included: t of 0 gives a, t of 1 gives b. Room 0's red of 0.20 mixed a
// quarter toward white becomes 0.20 + 0.80 * 0.25 = 0.40.
Color Mix(Color a, Color b, float t) { return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t}; }

// Even-odd test: a ray runs from the point toward larger x, and each edge it crosses flips the
// answer, so an odd number of crossings means inside. The outline closes itself because j starts
// at the last point; the caller must not repeat the first one.
bool Inside(const std::vector<Point>& poly, float x, float y) {
    bool in = false;
    for (std::size_t i = 0, j = poly.size() - 1; i < poly.size(); j = i++) {
        const Point& a = poly[i];
        const Point& b = poly[j];
        // The first test holds only when the two ends lie on different sides of y. That skips
        // horizontal edges, so the division never sees a zero height. An end exactly on y counts
        // as not above, which keeps a corner shared by two edges from being counted twice.
        if ((a.y > y) != (b.y > y) && x < (b.x - a.x) * (y - a.y) / (b.y - a.y) + a.x) in = !in;
    }
    return in;
}

// A filled polygon, four samples a pixel for soft edges.
void FillPolygon(Image& img, const std::vector<Point>& poly, Color color) {
    // The box starts from the first point, so the polygon must have at least one.
    float minX = poly[0].x, maxX = poly[0].x, minY = poly[0].y, maxY = poly[0].y;
    for (const Point& p : poly) {
        minX = std::min(minX, p.x);
        maxX = std::max(maxX, p.x);
        minY = std::min(minY, p.y);
        maxY = std::max(maxY, p.y);
    }
    // The box grows by a pixel each way to make up for the cut to int, then is clipped to the
    // picture, so shapes may reach past the border. In a picture 360 wide, a right edge at 400.5
    // ends at column 359.
    const int x0 = std::max(0, static_cast<int>(minX) - 1), x1 = std::min(img.width - 1, static_cast<int>(maxX) + 1);
    const int y0 = std::max(0, static_cast<int>(minY) - 1), y1 = std::min(img.height - 1, static_cast<int>(maxY) + 1);
    for (int y = y0; y <= y1; ++y) {
        for (int x = x0; x <= x1; ++x) {
            int hits = 0;
            for (float dy : {0.25f, 0.75f})
                for (float dx : {0.25f, 0.75f}) hits += Inside(poly, static_cast<float>(x) + dx, static_cast<float>(y) + dy) ? 1 : 0;
            // The share of samples inside becomes the blend strength: an edge pixel with two of
            // its four samples inside is painted at half strength.
            if (hits > 0) Paint::BlendPixel(img, x, y, color, static_cast<float>(hits) / 4.0f);
        }
    }
}

void Rect(Image& img, float x, float y, float w, float h, Color c) { Paint::FillRoundedRect(img, x, y, w, h, 0.5f, c); }

// Windows in rows on a block.
void Windows(Image& img, float x, float y, float w, float h, float cell, Color lit) {
    // A window is placed only if it fits with a little room to spare, so none sticks out of the
    // block. A block 0.26 wide with cells of 0.08 gets columns at 0.032, 0.112 and 0.192; the
    // next, at 0.272, no longer fits. The cell must be above zero, or the loops never advance.
    for (float wy = y + cell * 0.5f; wy + cell * 0.6f < y + h; wy += cell) {
        for (float wx = x + cell * 0.4f; wx + cell * 0.5f < x + w; wx += cell) Rect(img, wx, wy, cell * 0.45f, cell * 0.5f, lit);
    }
}

// Each monument stands on a ground line at 88 % of the picture, in the room's colour with a lit
// face, so the cards read at a glance.
void StreetCorner(Image& img, float s, Color body, Color light) {
    Rect(img, s * 0.10f, s * 0.40f, s * 0.26f, s * 0.48f, body);
    Rect(img, s * 0.38f, s * 0.26f, s * 0.24f, s * 0.62f, Shade(body, 0.8f));
    Rect(img, s * 0.64f, s * 0.46f, s * 0.24f, s * 0.42f, body);
    // The window areas are 0.04 shorter than their blocks, which keeps a plain strip at street
    // level.
    Windows(img, s * 0.10f, s * 0.40f, s * 0.26f, s * 0.44f, s * 0.08f, light);
    Windows(img, s * 0.38f, s * 0.26f, s * 0.24f, s * 0.58f, s * 0.08f, light);
    Windows(img, s * 0.64f, s * 0.46f, s * 0.24f, s * 0.38f, s * 0.08f, light);
    // The lamp post on the corner.
    Rect(img, s * 0.91f, s * 0.30f, s * 0.025f, s * 0.58f, Shade(body, 0.5f));
    Paint::FillCircle(img, s * 0.92f, s * 0.30f, s * 0.04f, light);
}

// Draws the stand as a trapezium with a lighter rim and darker ribs, then the light masts. Shared
// by two of the monuments and by every stadium picture, so a change here shows in both kinds of
// room.
void Bowl(Image& img, float s, Color body, Color light, int towers) {
    FillPolygon(img, {{s * 0.06f, s * 0.88f}, {s * 0.14f, s * 0.52f}, {s * 0.86f, s * 0.52f}, {s * 0.94f, s * 0.88f}}, body);
    Paint::FillRoundedRect(img, s * 0.12f, s * 0.46f, s * 0.76f, s * 0.10f, s * 0.05f, Shade(body, 1.2f));
    for (int i = 0; i < 6; ++i) Rect(img, s * (0.16f + 0.12f * static_cast<float>(i)), s * 0.62f, s * 0.06f, s * 0.2f, Shade(body, 0.7f));
    for (int i = 0; i < towers; ++i) {
        // Spreads the masts evenly from 0.1 to 0.9 of the width: four stand at 0.1, 0.367, 0.633
        // and 0.9. A single mast goes to the middle, as the spread would divide by zero.
        const float x = towers == 1 ? s * 0.5f : s * (0.1f + 0.8f * static_cast<float>(i) / static_cast<float>(towers - 1));
        Rect(img, x - s * 0.012f, s * 0.16f, s * 0.024f, s * 0.36f, Shade(body, 0.55f));
        Paint::FillRoundedRect(img, x - s * 0.06f, s * 0.10f, s * 0.12f, s * 0.07f, s * 0.015f, light);
    }
}

void Lighthouse(Image& img, float s, Color body, Color light) {
    FillPolygon(img, {{s * 0.02f, s * 0.88f}, {s * 0.02f, s * 0.78f}, {s * 0.98f, s * 0.74f}, {s * 0.98f, s * 0.88f}}, Shade(body, 0.6f));
    // The tapering tower comes before its bands, lantern room and lamp, since each of these is
    // painted over the one before.
    FillPolygon(img, {{s * 0.40f, s * 0.80f}, {s * 0.45f, s * 0.24f}, {s * 0.55f, s * 0.24f}, {s * 0.60f, s * 0.80f}}, body);
    for (int i = 0; i < 3; ++i) Rect(img, s * 0.41f, s * (0.34f + 0.14f * static_cast<float>(i)), s * 0.18f, s * 0.05f, light);
    Paint::FillRoundedRect(img, s * 0.42f, s * 0.14f, s * 0.16f, s * 0.11f, s * 0.02f, Shade(body, 0.7f));
    Paint::FillCircle(img, s * 0.50f, s * 0.19f, s * 0.04f, light);
    FillPolygon(img, {{s * 0.40f, s * 0.14f}, {s * 0.50f, s * 0.06f}, {s * 0.60f, s * 0.14f}}, Shade(body, 0.5f));
    // A sailing boat at the quay.
    FillPolygon(img, {{s * 0.70f, s * 0.78f}, {s * 0.94f, s * 0.78f}, {s * 0.88f, s * 0.84f}, {s * 0.74f, s * 0.84f}}, Shade(body, 0.8f));
    FillPolygon(img, {{s * 0.80f, s * 0.76f}, {s * 0.80f, s * 0.50f}, {s * 0.92f, s * 0.76f}}, light);
}

void Palace(Image& img, float s, Color body, Color light) {
    Rect(img, s * 0.10f, s * 0.56f, s * 0.80f, s * 0.32f, body);
    Paint::FillCircle(img, s * 0.50f, s * 0.46f, s * 0.16f, Shade(body, 1.15f));
    // As wide as the circle and starting at its centre line, this block gives the dome straight
    // sides down to the hall.
    Rect(img, s * 0.34f, s * 0.46f, s * 0.32f, s * 0.12f, Shade(body, 1.15f));
    FillPolygon(img, {{s * 0.48f, s * 0.31f}, {s * 0.50f, s * 0.20f}, {s * 0.52f, s * 0.31f}}, light);
    for (float x : {0.16f, 0.84f}) {
        Rect(img, s * (x - 0.04f), s * 0.36f, s * 0.08f, s * 0.22f, Shade(body, 0.8f));
        Paint::FillCircle(img, s * x, s * 0.36f, s * 0.05f, Shade(body, 1.15f));
    }
    for (int i = 0; i < 5; ++i) {
        const float x = s * (0.20f + 0.14f * static_cast<float>(i));
        Paint::FillRoundedRect(img, x, s * 0.66f, s * 0.06f, s * 0.22f, s * 0.03f, light);
    }
}

void Trophy(Image& img, float s, Color body, Color light) {
    // The two rings come first, so the cup drawn next in the same colour covers their inner parts
    // and leaves the outer arcs as handles.
    Paint::Ring(img, s * 0.30f, s * 0.34f, s * 0.09f, s * 0.03f, light);
    Paint::Ring(img, s * 0.70f, s * 0.34f, s * 0.09f, s * 0.03f, light);
    FillPolygon(img, {{s * 0.28f, s * 0.18f}, {s * 0.72f, s * 0.18f}, {s * 0.64f, s * 0.48f}, {s * 0.36f, s * 0.48f}}, light);
    Rect(img, s * 0.46f, s * 0.48f, s * 0.08f, s * 0.16f, Shade(light, 0.85f));
    Paint::FillRoundedRect(img, s * 0.32f, s * 0.64f, s * 0.36f, s * 0.10f, s * 0.02f, Shade(body, 0.8f));
    Paint::FillRoundedRect(img, s * 0.24f, s * 0.74f, s * 0.52f, s * 0.14f, s * 0.02f, body);
    Paint::FillCircle(img, s * 0.50f, s * 0.30f, s * 0.05f, Shade(body, 1.1f));
}

Engine::ArtKit* Kit() {
    Engine::RenderSystem* render = Engine::RenderSystem::Current();
    return render != nullptr ? &render->art() : nullptr;
}

// Turns a paint function into a sprite through the art kit. The key stands for the finished
// picture, so whatever changes the pixels, such as room id, size or colours, has to be part of it
// or be fixed for that key.
Engine::SpritePtr PaintedSprite(const std::string& key, int w, int h, const std::function<void(Image&)>& paint) {
    Engine::ArtKit* kit = Kit();
    if (kit == nullptr) return nullptr;
    return Engine::Sprite::Create(kit->Get(key, w, h, paint));
}

}  // namespace

Color RoomArt::RoomColor(int roomId) {
    // Ids outside the table take the nearest end: -1 gets the colour of room 0, and 9 that of room
    // 5.
    return kRoomColors[static_cast<std::size_t>(std::clamp(roomId, 0, ROOM_COUNT - 1))];
}

Engine::SpritePtr RoomArt::Monument(int roomId, int size) {
    return PaintedSprite("lobby:monument:" + std::to_string(roomId) + ":" + std::to_string(size), size, size, [roomId](Image& img) {
        // The painters take one scale for both axes, which works because the picture is requested
        // square.
        const float s = static_cast<float>(img.width);
        const Color body = Mix(RoomColor(roomId), {1, 1, 1, 1}, 0.25f);
        const Color light{1.0f, 0.92f, 0.62f, 1};
        // The shadow goes down first and lies at 0.90, just under the ground line, so the monument
        // seems to stand on it.
        Paint::SoftShadow(img, s * 0.5f, s * 0.90f, s * 0.42f, s * 0.05f, {0, 0, 0, 0.35f});
        switch (roomId) {
            case 0: StreetCorner(img, s, body, light); break;
            case 1: Bowl(img, s, body, light, 2); break;
            case 2: Bowl(img, s, body, light, 4); break;
            case 3: Lighthouse(img, s, body, light); break;
            case 4: Palace(img, s, body, light); break;
            // Room 5 lands here, as does an id outside the table, so there is a picture for each
            // id.
            default: Trophy(img, s, body, light); break;
        }
    });
}

Engine::SpritePtr RoomArt::Stadium(int roomId, int size) {
    return PaintedSprite("lobby:stadium:" + std::to_string(roomId) + ":" + std::to_string(size), size, size, [roomId](Image& img) {
        const float s = static_cast<float>(img.width);
        const Color body = Mix(RoomColor(roomId), {1, 1, 1, 1}, 0.2f);
        Paint::SoftShadow(img, s * 0.5f, s * 0.90f, s * 0.44f, s * 0.05f, {0, 0, 0, 0.35f});
        // Bigger rooms, more floodlights.
        Bowl(img, s, body, {1.0f, 0.97f, 0.8f, 1}, 2 + roomId % 4);
        // The pitch and the stumps in front.
        FillPolygon(img, {{s * 0.30f, s * 0.92f}, {s * 0.40f, s * 0.80f}, {s * 0.60f, s * 0.80f}, {s * 0.70f, s * 0.92f}},
                    {0.35f, 0.72f, 0.32f, 1});
        for (int i = 0; i < 3; ++i) Rect(img, s * (0.47f + 0.025f * static_cast<float>(i)), s * 0.72f, s * 0.012f, s * 0.1f, {0.98f, 0.93f, 0.8f, 1});
    });
}

Engine::SpritePtr RoomArt::GradientFace(const Engine::Gradient& gradient, int width, int height) {
    // Only the two ends of the gradient are read; colour keys between them do not show on the
    // face.
    const Color top = gradient.Evaluate(0.0f), bottom = gradient.Evaluate(1.0f);
    // The key holds the size and both end colours cut to whole steps of 255, so rooms with equal
    // faces share a key, and a change of either colour or of the layout size leads to a new one.
    const std::string key = "lobby:face:" + std::to_string(width) + "x" + std::to_string(height) + ":" +
                            std::to_string(static_cast<int>(top.r * 255)) + "," + std::to_string(static_cast<int>(top.g * 255)) + "," +
                            std::to_string(static_cast<int>(top.b * 255)) + ":" + std::to_string(static_cast<int>(bottom.r * 255)) +
                            "," + std::to_string(static_cast<int>(bottom.g * 255)) + "," + std::to_string(static_cast<int>(bottom.b * 255));
    return PaintedSprite(key, width, height, [top, bottom](Image& img) {
        const float w = static_cast<float>(img.width), h = static_cast<float>(img.height);
        Image face(img.width, img.height);
        Paint::LinearGradient(face, top, bottom);
        // The dark shape ends at the bottom edge while the face above it stops 6 pixels short, so
        // a thin shadow shows under the card.
        Paint::FillRoundedRect(img, 0, 4, w, h - 4, 40, {0, 0, 0, 0.35f});
        Image mask(img.width, img.height);
        Paint::FillRoundedRect(mask, 0, 0, w, h - 6, 40, {1, 1, 1, 1});
        // The gradient fills a full rectangle, so the rounded shape comes from the mask: its alpha
        // at the same index is the strength with which each gradient pixel is blended in. This
        // relies on all three images having the same size.
        for (std::size_t i = 0; i < img.pixels.size(); ++i) {
            const float a = static_cast<float>(mask.pixels[i].a) / 255.0f;
            if (a <= 0.0f) continue;
            const Engine::Color32 f = face.pixels[i];
            // Pixels lie row by row: in an image 360 wide, index 725 is x 5, y 2.
            const int x = static_cast<int>(i % static_cast<std::size_t>(img.width)), y = static_cast<int>(i / static_cast<std::size_t>(img.width));
            Paint::BlendPixel(img, x, y, {f.r / 255.0f, f.g / 255.0f, f.b / 255.0f, 1}, a);
        }
        // The line runs 3 pixels inside the face on all sides, which is why its height is 12 less
        // than the picture: 6 for the shadow strip and 3 at each end.
        Paint::StrokeRoundedRect(img, 3, 3, w - 6, h - 12, 38, 5, {1, 1, 1, 0.35f});
    });
}

void RoomArt::Install(AssetManager& assets) {
    // Emptying the lists first lets a repeated call replace the entries instead of appending a
    // second set, which would break the match between index and room id.
    assets.roomBGGradiants.clear();
    assets.cityIcons.clear();
    assets.stadiumIcons.clear();
    assets.bases.clear();
    assets.plainBackGrounds.clear();
    assets.stadiumBackGrounds.clear();
    for (int id = 0; id < ROOM_COUNT; ++id) {
        const Color c = RoomColor(id);
        Engine::Gradient gradient;
        // The first colour key is also read by the room card, which tints its info button with it,
        // so the light top colour has to stay in front.
        gradient.SetKeys({{Mix(c, {1, 1, 1, 1}, 0.15f), 0.0f}, {Shade(c, 0.45f), 1.0f}}, {{1, 0}, {1, 1}});
        assets.roomBGGradiants.push_back(gradient);
        // An entry is added even when the sprite is null. The length of this list limits how many
        // cards the room selection builds, so the cards appear without a renderer too.
        assets.cityIcons.push_back(Monument(id, 360));
        assets.stadiumIcons.push_back(Stadium(id, 360));
        assets.bases.push_back(PaintedSprite("lobby:base:" + std::to_string(id), 240, 80, [c](Image& img) {
            Paint::FillRoundedRect(img, 0, 0, static_cast<float>(img.width), static_cast<float>(img.height), 36, Shade(c, 0.35f));
            Paint::StrokeRoundedRect(img, 2, 2, static_cast<float>(img.width) - 4, static_cast<float>(img.height) - 4, 34, 3,
                                     Mix(c, {1, 1, 1, 1}, 0.4f));
        }));
        assets.plainBackGrounds.push_back(PaintedSprite("lobby:plainbg:" + std::to_string(id), 270, 480, [c](Image& img) {
            Paint::LinearGradient(img, Shade(c, 0.55f), Shade(c, 0.12f));
            // Both ends of the glow are white and only the alpha falls to zero, so it fades out
            // without changing hue.
            Paint::RadialGradient(img, img.width * 0.5f, img.height * 0.35f, img.width * 0.9f, {1, 1, 1, 0.18f}, {1, 1, 1, 0});
        }));
        assets.stadiumBackGrounds.push_back(PaintedSprite("lobby:stadiumbg:" + std::to_string(id), 270, 480, [c](Image& img) {
            Paint::LinearGradient(img, Shade(c, 0.45f), {0.05f, 0.22f, 0.10f, 1});
            const float w = static_cast<float>(img.width), h = static_cast<float>(img.height);
            Paint::RadialGradient(img, w * 0.5f, h * 0.8f, w * 0.8f, {0.3f, 0.65f, 0.3f, 0.55f}, {0.3f, 0.65f, 0.3f, 0});
            // A soft shadow in a pale colour works as a glow here: two floodlights near the top
            // corners.
            for (float x : {0.15f, 0.85f}) Paint::SoftShadow(img, w * x, h * 0.12f, w * 0.08f, w * 0.06f, {1, 1, 0.85f, 0.6f});
        }));
    }
}

}  // namespace Kovra::Verivi
