/*
 * Paints avatars, opponent-style portraits, frames and emotes in code, so no image files are
 * needed for them. Each public method builds a key from its id, hands the art kit a painter for a
 * square image and wraps the resulting texture in a centred sprite, or returns null without an art
 * kit. Looks come from remainders of the id, so the same id gives the same picture. Painters work
 * back to front: a later shape covers an earlier one.
 */
#include "inventory/art/CosmeticArt.h"

#include <cmath>
#include <string>

#include "inventory/CosmeticIds.h"
#include "inventory/art/ArtShapes.h"

namespace Kovra::Verivi {

namespace {

using Engine::Color;
using Engine::Image;
namespace Paint = Engine::Paint;
using InventoryArt::FillShape;
using InventoryArt::Hue;
using InventoryArt::StarDistance;

constexpr int kSize = 192;
// The centre of the square on both axes, 96; positions below are mostly offsets from it, with y
// growing downwards.
constexpr float kC = kSize * 0.5f;

// Evenly spread hues, the neighbouring ids far apart on the wheel: step `stride` of `count` places.
float Spread(int id, int count, int stride) { return static_cast<float>((id * stride) % count) / static_cast<float>(count) + 0.03f; }

// Two overlapping circles form the lobes and a triangle the point; `s` scales all of it.
void Heart(Image& img, float cx, float cy, float s, Color color) {
    Paint::FillCircle(img, cx - s * 0.5f, cy - s * 0.2f, s * 0.55f, color);
    Paint::FillCircle(img, cx + s * 0.5f, cy - s * 0.2f, s * 0.55f, color);
    FillShape(img, [&](float x, float y) {
        // A downward triangle under the two lobes.
        const float dy = y - (cy - s * 0.1f);
        // A positive distance means outside, so nothing is painted above the triangle's top edge.
        // The lobes cover that straight cut.
        if (dy < 0) return 1.0f;
        // The half-width starts at 1.02 s and shrinks to zero 1.15 s further down. For s = 14 that
        // is 14.28 pixels at the top, with the tip 14.7 pixels below `cy`.
        return std::fabs(x - cx) - (s * 1.02f) * (1.0f - dy / (s * 1.15f));
    }, color);
}

// A round portrait on a background of `hue`; `id` picks the skin, hair, hair style and glasses.
void PaintPortrait(Image& img, int id, float hue) {
    const Color back = Hue(hue, 0.55f, 0.9f);
    Paint::RadialGradient(img, kC, kC * 0.7f, kC * 1.3f, Color::Lerp(back, Color::white(), 0.35f), back);
    static const Color kSkin[] = {{1.0f, 0.86f, 0.72f, 1}, {0.92f, 0.72f, 0.55f, 1}, {0.72f, 0.50f, 0.34f, 1}, {0.48f, 0.32f, 0.22f, 1}};
    static const Color kHair[] = {{0.15f, 0.10f, 0.07f, 1}, {0.55f, 0.32f, 0.12f, 1}, {0.92f, 0.80f, 0.42f, 1},
                                  {0.70f, 0.18f, 0.10f, 1}, {0.20f, 0.22f, 0.30f, 1}};
    // The remainders index fixed tables, so `id` must not be negative. Id 7 gets skin 3, hair 7 /
    // 2 = 3, style 1 (long hair) and, as 7 % 4 is 3, glasses.
    const Color skin = kSkin[id % 4];
    // Halving first makes the hair colour change every second id, so it does not move in step with
    // the skin.
    const Color hair = kHair[(id / 2) % 5];
    // Nearly half a turn from the background, so the shirt stands out. The sum may pass 1, as Hue
    // keeps only the fraction.
    const Color shirt = Hue(hue + 0.45f, 0.7f, 0.75f);
    // Shoulders, then the head.
    Paint::FillCircle(img, kC, kSize + 22.0f, 92.0f, shirt);
    Paint::FillCircle(img, kC, 86, 44, skin);
    const int style = id % 3;
    if (style == 0) Paint::Arc(img, kC, 80, 44, 16, 15, 150, hair);                 // short hair
    if (style == 1) {                                                                // long hair
        Paint::Arc(img, kC, 84, 48, 18, 0, 180, hair);
        Paint::FillRoundedRect(img, kC - 56, 80, 16, 60, 8, hair);
        Paint::FillRoundedRect(img, kC + 40, 80, 16, 60, 8, hair);
    }
    if (style == 2) {                                                                // cap
        // The cap takes the shirt colour, so `hair` goes unused in this style.
        Paint::Arc(img, kC, 84, 40, 22, 10, 160, shirt);
        Paint::FillRoundedRect(img, kC - 8, 56, 62, 12, 6, shirt);
    }
    Paint::FillCircle(img, kC - 15, 86, 5, {0.1f, 0.1f, 0.12f, 1});
    Paint::FillCircle(img, kC + 15, 86, 5, {0.1f, 0.1f, 0.12f, 1});
    if (id % 4 == 3) {                                                               // glasses
        Paint::Ring(img, kC - 15, 86, 11, 3, {0.1f, 0.1f, 0.12f, 1});
        Paint::Ring(img, kC + 15, 86, 11, 3, {0.1f, 0.1f, 0.12f, 1});
    }
    Paint::Arc(img, kC, 98, 14, 3.5f, 200, 140, {0.45f, 0.12f, 0.10f, 1});
    // Round portrait: clear the corners, shoulders included.
    for (int y = 0; y < kSize; ++y)
        for (int x = 0; x < kSize; ++x) {
            // Distance from a circle of radius 95, negative inside. This pass comes last because
            // the shoulders are painted beyond the circle.
            const float d = std::hypot(x + 0.5f - kC, y + 0.5f - kC) - (kC - 1);
            // Fades over one pixel: at d = 0 an alpha of 255 becomes 127, and from d = 0.5 on it
            // is 0. Multiplying keeps pixels that were already partly clear from becoming more
            // opaque.
            if (d > -0.5f) img.at(x, y).a = static_cast<std::uint8_t>(img.at(x, y).a * std::max(0.0f, 0.5f - d));
        }
}

}  // namespace

Engine::SpritePtr CosmeticArt::Avatar(int id) const {
    if (art_ == nullptr) return nullptr;
    // Ids get distinct hues only while the stride of 10 shares no factor with the id count; the
    // same holds for the stride of 7 in Frame.
    auto tex = art_->Get("cosmetic:avatar:" + std::to_string(id), kSize, kSize,
                         [id](Image& img) { PaintPortrait(img, id, Spread(id, AVATAR_ID_COUNT, 10)); });
    return Engine::Sprite::Create(tex, {0.5f, 0.5f}, 100.0f);
}

Engine::SpritePtr CosmeticArt::FakeAvatar(int index) const {
    if (art_ == nullptr) return nullptr;
    // Golden-ratio steps round the colour wheel keep any number of backgrounds apart.
    const float hue = 0.61803399f * static_cast<float>(index) + 0.11f;
    // The separate key prefix keeps this picture apart from the avatar of the same number, whose
    // background hue is worked out differently.
    auto tex = art_->Get("fake:avatar:" + std::to_string(index), kSize, kSize,
                         [index, hue](Image& img) { PaintPortrait(img, index, hue); });
    return Engine::Sprite::Create(tex, {0.5f, 0.5f}, 100.0f);
}

Engine::SpritePtr CosmeticArt::Frame(int id) const {
    if (art_ == nullptr) return nullptr;
    auto tex = art_->Get("cosmetic:frame:" + std::to_string(id), kSize, kSize, [id](Image& img) {
        const Color ring = Hue(Spread(id, FRAME_ID_COUNT, 7), 0.75f, 0.95f);
        const Color dark = Color::Lerp(ring, Color::black(), 0.45f);
        // The wider dark ring goes first, so it still shows as an edge where the narrower bright
        // one leaves it uncovered.
        Paint::Ring(img, kC, kC, kC - 10, 16, dark);
        Paint::Ring(img, kC, kC, kC - 10, 10, ring);
        // Gives 4, 6, 8, 10 or 12 ornaments. Id 7 has 4 + 2 * 2 = 8, one every 45 degrees, in the
        // last style below. Count and style together repeat only after 20 ids.
        const int ornaments = 4 + (id % 5) * 2;
        for (int i = 0; i < ornaments; ++i) {
            const float a = 6.2831853f * static_cast<float>(i) / static_cast<float>(ornaments);
            const float x = kC + std::cos(a) * (kC - 10), y = kC + std::sin(a) * (kC - 10);
            switch (id % 4) {
                case 0: Paint::FillCircle(img, x, y, 8, Color::white()); break;
                case 1: FillShape(img, [&](float px, float py) { return StarDistance(px, py, x, y, 13, 5, 4); }, {1, 0.92f, 0.5f, 1}); break;
                case 2: Paint::FillCircle(img, x, y, 9, dark), Paint::FillCircle(img, x, y, 5, {1, 1, 1, 0.9f}); break;
                // Passing the angle `a` turns each star with its place on the ring, whereas the
                // stars of case 1 all stand upright.
                default: FillShape(img, [&](float px, float py) { return StarDistance(px, py, x, y, 12, 6, 5, a); }, ring); break;
            }
        }
        // A thin inner ring sets ids from 10 up apart from lower ones.
        if (id >= 10) Paint::Ring(img, kC, kC, kC - 26, 3, {1, 1, 1, 0.7f});
    });
    return Engine::Sprite::Create(tex, {0.5f, 0.5f}, 100.0f);
}

Engine::SpritePtr CosmeticArt::Emote(int id) const {
    if (art_ == nullptr) return nullptr;
    auto tex = art_->Get("cosmetic:emote:" + std::to_string(id), kSize, kSize, [id](Image& img) {
        const Color face{1.0f, 0.83f, 0.25f, 1}, ink{0.32f, 0.18f, 0.05f, 1}, red{0.90f, 0.18f, 0.22f, 1};
        Paint::SoftShadow(img, kC + 4, kC + 6, 80, 6, {0, 0, 0, 0.3f});
        Paint::FillCircle(img, kC, kC, 80, Color::Lerp(face, {0.95f, 0.55f, 0.1f, 1}, id == 4 ? 0.8f : 0.15f));
        Paint::FillCircle(img, kC - 8, kC - 10, 66, {1, 1, 1, 0.12f});
        // Shared face layout: eyes 28 pixels either side of the centre at y = 78, mouth line at y
        // = 126.
        const float ex = 28, ey = kC - 18, my = kC + 30;
        const auto eyes = [&](float r) {
            Paint::FillCircle(img, kC - ex, ey, r, ink);
            Paint::FillCircle(img, kC + ex, ey, r, ink);
        };
        // Ids from 11 up repeat the features from the start: 11 smiles like 0.
        switch (id % 11) {
            case 0: eyes(9); Paint::Arc(img, kC, kC + 6, 40, 7, 200, 140, ink); break;                      // smile
            case 1: Paint::Arc(img, kC - ex, ey + 6, 12, 5, 20, 140, ink), Paint::Arc(img, kC + ex, ey + 6, 12, 5, 20, 140, ink);
                    // The larger of two distances keeps only what lies inside both shapes, here
                    // the lower half of a disc of radius 32 centred at y = 112. At the centre
                    // column, y = 122 gives max(-22, -10) = -10, inside; y = 102 gives 10,
                    // outside.
                    FillShape(img, [&](float x, float y) { return std::max(std::hypot(x - kC, y - (my - 14)) - 32, (my - 14) - y); }, ink);
                    break;  // laugh
            case 2: Paint::FillCircle(img, kC - ex, ey, 9, ink), Paint::Arc(img, kC + ex, ey + 4, 12, 5, 20, 140, ink);
                    Paint::Arc(img, kC + 14, kC + 2, 30, 7, 215, 95, ink); break;                            // wink, a smirk
            case 3: eyes(9); Paint::Arc(img, kC, my + 26, 30, 7, 30, 120, ink); break;                       // sad
            case 4: eyes(9); Paint::FillRoundedRect(img, kC - 44, ey - 26, 34, 8, 4, ink);
                    Paint::FillRoundedRect(img, kC + 10, ey - 26, 34, 8, 4, ink);
                    Paint::FillRoundedRect(img, kC - 26, my, 52, 10, 5, ink); break;                          // angry
            case 5: eyes(12); Paint::Ring(img, kC, my + 4, 16, 7, ink); break;                               // surprised
            case 6: Paint::FillRoundedRect(img, kC - 58, ey - 14, 116, 28, 12, ink);
                    Paint::Arc(img, kC, kC + 10, 34, 7, 210, 120, ink); break;                                // cool
            case 7: Heart(img, kC - ex, ey, 14, red), Heart(img, kC + ex, ey, 14, red);
                    // The same half-disc construction as the laugh, smaller and lower.
                    FillShape(img, [&](float x, float y) { return std::max(std::hypot(x - kC, y - (my - 8)) - 22, (my - 8) - y); }, ink);
                    break;  // love, open-mouthed
            case 8: eyes(9); Paint::FillRoundedRect(img, kC - ex - 6, ey + 12, 12, 40, 6, {0.35f, 0.65f, 1, 1});
                    Paint::Arc(img, kC, my + 26, 30, 7, 30, 120, ink); break;                                 // cry
            case 9: Paint::Arc(img, kC - ex, ey + 6, 12, 5, 20, 140, ink), Paint::FillCircle(img, kC + ex, ey, 11, ink);
                    Paint::Arc(img, kC, kC + 6, 40, 7, 200, 140, ink);
                    // Painted after the mouth so that the tongue lies over its line.
                    Paint::FillRoundedRect(img, kC + 2, my + 2, 24, 30, 12, red); break;                      // tongue
            default: eyes(9); Paint::FillRoundedRect(img, kC - 30, my - 2, 60, 8, 4, ink);
                     // The star's centre is about 88 pixels from the middle, just beyond the
                     // face's radius of 80, so it sits across the upper right edge.
                     FillShape(img, [&](float x, float y) { return StarDistance(x, y, kC + 62, kC - 62, 22, 9, 5); }, {1, 1, 1, 1}); break;  // meh, with a sparkle
        }
    });
    return Engine::Sprite::Create(tex, {0.5f, 0.5f}, 100.0f);
}

}  // namespace Kovra::Verivi
