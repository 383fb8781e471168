/*
 * Paints the equipment pictures by code. Each public method gives the art kit a key, a pixel size
 * and a painter, then wraps the resulting texture in a sprite with its pivot at the centre.
 * Painters work in layers, so a later call covers an earlier one and the order of calls is part of
 * the picture. Strikers and puck sets share the palette and motif helpers, which depend on the
 * item id, while rarity picks the rim colour.
 */
#include "inventory/art/EquipmentArt.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "inventory/art/ArtShapes.h"

namespace Kovra::Verivi {

namespace {

using Engine::Color;
using Engine::Image;
namespace Paint = Engine::Paint;
using InventoryArt::FillShape;
using InventoryArt::Hue;
using InventoryArt::StarDistance;

// On a striker's disc, light is the lit spot, dark the shade towards the edge, and ink the motif.
struct Palette {
    Color light, dark, ink;
};

// Each striker and puck set its own colours: the first ones hand-picked, any later id a hue of its own.
Palette PaletteOf(int id) {
    static const Palette kPalettes[] = {
        {{0.98f, 0.95f, 0.86f, 1}, {0.80f, 0.72f, 0.56f, 1}, {0.55f, 0.18f, 0.12f, 1}},  // ivory
        {{1.00f, 0.72f, 0.36f, 1}, {0.80f, 0.26f, 0.10f, 1}, {1.00f, 0.95f, 0.55f, 1}},  // ember
        {{0.50f, 0.86f, 0.98f, 1}, {0.08f, 0.36f, 0.66f, 1}, {0.92f, 0.99f, 1.00f, 1}},  // tide
        {{0.80f, 0.70f, 1.00f, 1}, {0.30f, 0.14f, 0.62f, 1}, {1.00f, 0.93f, 0.35f, 1}},  // volt
        {{1.00f, 0.93f, 0.58f, 1}, {0.84f, 0.50f, 0.06f, 1}, {1.00f, 1.00f, 0.92f, 1}},  // nova
        {{0.36f, 0.38f, 0.50f, 1}, {0.06f, 0.06f, 0.12f, 1}, {1.00f, 0.62f, 0.22f, 1}},  // eclipse
    };
    // Negative ids fail this test too and take the computed colours below, so the table is never
    // read out of range.
    if (id >= 0 && id < static_cast<int>(std::size(kPalettes))) return kPalettes[id];
    // A step of 0.618 per id keeps neighbouring ids well apart in hue. Id 6, the first past the
    // table, gets h = 0.13 + 3.708 = 3.838, and its ink is shifted by a further 0.5 to stand out
    // from the disc.
    const float h = 0.13f + 0.618f * static_cast<float>(id);
    return {Hue(h, 0.35f, 1.0f), Hue(h, 0.85f, 0.55f), Hue(h + 0.5f, 0.3f, 1.0f)};
}

// Standard items, and any value without a case of its own, get the grey rim.
Color RarityRim(RarityType rarity) {
    switch (rarity) {
        case RarityType::RARE: return {0.55f, 0.80f, 1.0f, 1};
        case RarityType::EPIC: return {1.0f, 0.78f, 0.22f, 1};
        default: return {0.78f, 0.78f, 0.80f, 1};
    }
}

// The motif in the middle of a disc, one per id.
void Motif(Image& img, int id, float cx, float cy, float r, Color ink) {
    // The remainder in C++ keeps the sign of the id, so 6 is added and the remainder taken again:
    // id -1 gives -1, then 5, and lands in the default case.
    switch (((id % 6) + 6) % 6) {
        case 0:
            Paint::Ring(img, cx, cy, r * 0.55f, r * 0.05f, ink);
            Paint::FillCircle(img, cx, cy, r * 0.18f, ink);
            break;
        case 1:
            FillShape(img, [&](float x, float y) { return StarDistance(x, y, cx, cy, r * 0.62f, r * 0.26f, 5); }, ink);
            break;
        case 2:
            for (int i = 0; i < 3; ++i)
                Paint::Arc(img, cx, cy + r * (0.25f - 0.25f * i), r * 0.42f, r * 0.07f, 20.0f, 140.0f, ink);
            break;
        case 3:
            FillShape(img, [&](float x, float y) { return StarDistance(x, y, cx, cy, r * 0.66f, r * 0.14f, 4); }, ink);
            Paint::Ring(img, cx, cy, r * 0.62f, r * 0.04f, ink);
            break;
        case 4:
            FillShape(img, [&](float x, float y) { return StarDistance(x, y, cx, cy, r * 0.66f, r * 0.32f, 8); }, ink);
            Paint::FillCircle(img, cx, cy, r * 0.2f, {1, 1, 1, 0.9f});
            break;
        default:
            // A crescent, as a signed distance that is negative inside: max keeps the points
            // within the large circle and outside the smaller, shifted one. At the centre the cut
            // is 0.46r - 0.27r, which is positive, so nothing is painted there; at 0.4r to the
            // left both values are negative and the ink shows.
            FillShape(img,
                      [&](float x, float y) {
                          const float outer = std::hypot(x - cx, y - cy) - r * 0.55f;
                          const float cut = r * 0.46f - std::hypot(x - (cx + r * 0.24f), y - (cy - r * 0.12f));
                          return std::max(outer, cut);
                      },
                      ink);
            break;
    }
}

// Has to be the first layer: it paints the whole image and then scales the alpha of every pixel,
// so anything drawn earlier would be covered or cut away. The gradient's centre sits up and to the
// left, as if lit from there.
void Disc(Image& img, float cx, float cy, float r, const Palette& p) {
    Paint::RadialGradient(img, cx - r * 0.25f, cy - r * 0.3f, r * 1.4f, p.light, p.dark);
    // The gradient covers the whole image; only the disc is kept.
    for (int y = 0; y < img.height; ++y)
        for (int x = 0; x < img.width; ++x) {
            const float d = std::hypot(x + 0.5f - cx, y + 0.5f - cy) - r;
            auto& px = img.at(x, y);
            // Softens the edge over one pixel, measured from the pixel's centre: half a pixel
            // inside the radius keeps the full alpha, on the radius half of it, and half a pixel
            // outside none.
            const float keep = std::clamp(0.5f - d, 0.0f, 1.0f);
            px.a = static_cast<std::uint8_t>(std::lround(px.a * keep));
        }
}

}  // namespace

Engine::SpritePtr EquipmentArt::Striker(const StrikerInfo& info) const {
    if (art_ == nullptr) return nullptr;
    const int id = info.itemId;
    const RarityType rarity = info.rarityType;
    // Rarity belongs in the key because it changes the rim, the inner ring and the beads; without
    // it two rarities of one id would share a picture.
    const std::string key = "equipment:striker:" + std::to_string(id) + ":" + std::to_string(static_cast<int>(rarity));
    auto tex = art_->Get(key, STRIKER_PIXELS, STRIKER_PIXELS, [id, rarity](Image& img) {
        // The radius is 126 in a 256 pixel image, which leaves two pixels for the soft edge.
        const float c = STRIKER_PIXELS * 0.5f, r = c - 2.0f;
        const Palette p = PaletteOf(id);
        Disc(img, c, c, r, p);
        Paint::Ring(img, c, c, r - 5.0f, 9.0f, RarityRim(rarity));
        Paint::Ring(img, c, c, r - 1.0f, 2.5f, {0, 0, 0, 0.45f});
        if (rarity != RarityType::STANDARD) Paint::Ring(img, c, c, r * 0.8f, 3.0f, RarityRim(rarity));
        if (rarity == RarityType::EPIC) {
            for (int i = 0; i < 12; ++i) {
                // 0.5236 radians is 30 degrees, so twelve beads close the circle evenly.
                const float a = 0.5236f * static_cast<float>(i);
                Paint::FillCircle(img, c + std::cos(a) * r * 0.9f, c + std::sin(a) * r * 0.9f, 4.0f, {1, 1, 0.85f, 1});
            }
        }
        Motif(img, id, c, c, r, p.ink);
        // A soft highlight so the disc reads as round and glossy at any size.
        Paint::FillCircle(img, c - r * 0.35f, c - r * 0.42f, r * 0.16f, {1, 1, 1, 0.28f});
    });
    // The last argument is pixels per world unit: 256 / 0.7 is about 366, which makes the sprite
    // exactly STRIKER_DIAMETER wide whatever the pixel size.
    return Engine::Sprite::Create(tex, {0.5f, 0.5f}, STRIKER_PIXELS / STRIKER_DIAMETER);
}

Engine::SpritePtr EquipmentArt::PuckSet(const PuckInfo& info) const {
    if (art_ == nullptr) return nullptr;
    const int id = info.itemId;
    const RarityType rarity = info.rarityType;
    auto tex = art_->Get("equipment:puck:" + std::to_string(id), 256, 256, [id, rarity](Image& img) {
        const Palette p = PaletteOf(id);
        // The rear puck reuses the set's colours in swapped roles: the dark colour becomes its
        // face, a blackened one its edge and the light one its ring.
        const Palette back{p.dark, Color::Lerp(p.dark, Color::black(), 0.6f), p.light};
        const float r = 74.0f;
        Paint::SoftShadow(img, 164, 110, r, 8, {0, 0, 0, 0.4f});
        Paint::FillCircle(img, 156, 102, r, back.dark);
        Paint::FillCircle(img, 156, 102, r - 6, back.light);
        Paint::Ring(img, 156, 102, r * 0.6f, 4, back.ink);
        // Painted after the rear puck so that the front puck's shadow falls on it.
        Paint::SoftShadow(img, 108, 162, r, 8, {0, 0, 0, 0.45f});
        Paint::FillCircle(img, 100, 154, r, p.dark);
        Paint::FillCircle(img, 100, 154, r - 6, p.light);
        Paint::Ring(img, 100, 154, r * 0.6f, 4, p.ink);
        // The shift by one gives a puck set a different motif from the striker with the same id.
        Motif(img, id + 1, 100, 154, r * 0.8f, p.ink);
        Paint::Ring(img, 100, 154, r - 2, 3, RarityRim(rarity));
    });
    return Engine::Sprite::Create(tex, {0.5f, 0.5f}, 100.0f);
}

Engine::SpritePtr EquipmentArt::RarityCard(RarityType rarity) const {
    if (art_ == nullptr) return nullptr;
    auto tex = art_->Get("equipment:card:" + std::to_string(static_cast<int>(rarity)), 256, 360, [rarity](Image& img) {
        Color top{0.30f, 0.33f, 0.40f, 1}, bottom{0.16f, 0.18f, 0.23f, 1};
        // The comma joins both assignments into one statement, so the two colours change together
        // under the condition.
        if (rarity == RarityType::RARE) top = {0.18f, 0.42f, 0.78f, 1}, bottom = {0.07f, 0.16f, 0.40f, 1};
        if (rarity == RarityType::EPIC) top = {0.52f, 0.22f, 0.74f, 1}, bottom = {0.20f, 0.06f, 0.34f, 1};
        // The gradient is painted into an image of its own, of equal size, so that one index
        // addresses the same pixel in both.
        Image fill(img.width, img.height);
        Paint::LinearGradient(fill, top, bottom);
        Paint::FillRoundedRect(img, 2, 2, 252, 356, 22, Color::white());
        // The gradient only where the rounded panel is.
        for (std::size_t i = 0; i < img.pixels.size(); ++i) {
            auto& d = img.pixels[i];
            const auto& s = fill.pixels[i];
            // The white panel serves as a mask: its alpha stays, rounded corners included, and its
            // colour is replaced. The lighter inset and the border must come after this loop,
            // which would overwrite their colours.
            d = {s.r, s.g, s.b, d.a};
        }
        Paint::FillRoundedRect(img, 14, 14, 228, 150, 16, {1, 1, 1, 0.08f});
        Paint::StrokeRoundedRect(img, 3, 3, 250, 354, 21, 6, RarityRim(rarity));
    });
    return Engine::Sprite::Create(tex, {0.5f, 0.5f}, 100.0f);
}

// Standard strikers have no glow, so callers must expect none even with a renderer. At this scale
// the sprite is 0.7 * 1.45 = 1.015 units wide, and its white ring, at 66 of 80 pixels, lies about
// 0.42 units out, beyond the disc's 0.35.
Engine::SpritePtr EquipmentArt::StrikerGlow(RarityType rarity) const {
    if (art_ == nullptr || rarity == RarityType::STANDARD) return nullptr;
    auto tex = art_->Get("equipment:glow:" + std::to_string(static_cast<int>(rarity)), 160, 160, [rarity](Image& img) {
        Color rim = RarityRim(rarity);
        // Both ends share one colour and differ in alpha, so the glow fades out without shifting
        // towards another tint.
        Paint::RadialGradient(img, 80, 80, 80, {rim.r, rim.g, rim.b, 0.55f}, {rim.r, rim.g, rim.b, 0.0f});
        Paint::Ring(img, 80, 80, 66, 3, {1, 1, 1, 0.5f});
    });
    // A little wider than the disc, so the glow shows round its rim.
    return Engine::Sprite::Create(tex, {0.5f, 0.5f}, 160.0f / (STRIKER_DIAMETER * 1.45f));
}

Engine::SpritePtr EquipmentArt::LockedFade(RarityType rarity) const {
    if (art_ == nullptr) return nullptr;
    // A quarter of the card's 256 by 360 pixels at the same pixels per unit, so it has to be
    // scaled by four to cover a card.
    auto tex = art_->Get("equipment:fade:" + std::to_string(static_cast<int>(rarity)), 64, 90, [rarity](Image& img) {
        Color rim = RarityRim(rarity);
        Paint::FillRoundedRect(img, 0, 0, 64, 90, 6, {rim.r * 0.15f, rim.g * 0.15f, rim.b * 0.2f, 0.55f});
    });
    return Engine::Sprite::Create(tex, {0.5f, 0.5f}, 100.0f);
}

Engine::SpritePtr EquipmentArt::Padlock() const {
    if (art_ == nullptr) return nullptr;
    auto tex = art_->Get("equipment:padlock", 96, 112, [](Image& img) {
        // The shackle is a full ring; the body painted next hides its lower part, which leaves the
        // arch.
        Paint::Ring(img, 48, 42, 24, 9, {0.85f, 0.85f, 0.88f, 1});
        Paint::FillRoundedRect(img, 12, 44, 72, 62, 10, {0.95f, 0.76f, 0.20f, 1});
        Paint::StrokeRoundedRect(img, 12, 44, 72, 62, 10, 3, {0.55f, 0.38f, 0.05f, 1});
        Paint::FillCircle(img, 48, 68, 8, {0.35f, 0.24f, 0.04f, 1});
        Paint::FillRoundedRect(img, 45, 70, 6, 18, 2, {0.35f, 0.24f, 0.04f, 1});
    });
    return Engine::Sprite::Create(tex, {0.5f, 0.5f}, 100.0f);
}

Engine::SpritePtr EquipmentArt::UsingMark() const {
    if (art_ == nullptr) return nullptr;
    auto tex = art_->Get("equipment:using", 96, 96, [](Image& img) {
        Paint::FillCircle(img, 48, 48, 44, {0.16f, 0.68f, 0.34f, 1});
        Paint::Ring(img, 48, 48, 44, 4, {1, 1, 1, 0.9f});
        // A tick made of two strokes.
        FillShape(img, [](float x, float y) {
            // Distance from a point to the stroke from a to b. The clamp holds the nearest point
            // between the two ends, which rounds the tips. The ends must differ, or the division
            // would be by zero.
            const auto segment = [](float px, float py, float ax, float ay, float bx, float by) {
                const float vx = bx - ax, vy = by - ay;
                const float t = std::clamp(((px - ax) * vx + (py - ay) * vy) / (vx * vx + vy * vy), 0.0f, 1.0f);
                return std::hypot(px - ax - vx * t, py - ay - vy * t);
            };
            // The smaller distance joins the two strokes, and taking off 6 makes them 12 pixels
            // wide. Point (34, 50) projects to t = 128 / 512 = 0.25 on the first stroke, is 5.66
            // away from it, and so lies just inside at -0.34.
            return std::min(segment(x, y, 26, 50, 42, 66), segment(x, y, 42, 66, 72, 32)) - 6.0f;
        }, Color::white());
    });
    return Engine::Sprite::Create(tex, {0.5f, 0.5f}, 100.0f);
}

Engine::SpritePtr EquipmentArt::NewMark() const {
    if (art_ == nullptr) return nullptr;
    auto tex = art_->Get("equipment:new", 96, 96, [](Image& img) {
        // Radii of 46 and 34 over twelve points give a shallow, badge-like edge.
        FillShape(img, [](float x, float y) { return StarDistance(x, y, 48, 48, 46, 34, 12); }, {0.95f, 0.22f, 0.26f, 1});
        Paint::FillCircle(img, 48, 48, 22, {1, 0.95f, 0.6f, 1});
    });
    return Engine::Sprite::Create(tex, {0.5f, 0.5f}, 100.0f);
}

}  // namespace Kovra::Verivi
