/*
 * Paints the menu's pictures in code instead of loading them. A method builds a text key and hands
 * it to art_ with a size and a paint function, mostly through Painted, which wraps the resulting
 * texture in a sprite. Inside a paint function the order of calls is the layering: later shapes
 * cover earlier ones, so shadows and rims come first. Coordinates are pixels with y growing
 * downwards, and most shapes are fractions of the image size so that they scale with it. Methods
 * that need art_ return null while it is not set.
 */
#include "menus/art/MenuArt.h"

#include <algorithm>
#include <cmath>

namespace Kovra::Verivi {

using Engine::Color;
using Engine::Image;
namespace Paint = Engine::Paint;

namespace {

// Fills every pixel by a signed distance (negative inside), with a one-pixel soft edge.
template <class Distance>
void FillShape(Image& img, Color color, Distance distance) {
    for (int y = 0; y < img.height; ++y) {
        // The distance is sampled at the pixel's centre. Coverage is 1 from half a pixel inside,
        // 0.5 on the edge and 0 from half a pixel outside. A caller that scales its distance down
        // therefore widens the soft edge by the same factor.
        for (int x = 0; x < img.width; ++x) Paint::BlendPixel(img, x, y, color, std::clamp(0.5f - distance(x + 0.5f, y + 0.5f), 0.0f, 1.0f));
    }
}

// Projects the point onto the line and clamps to the segment, so a point past an end is measured
// to that end: from (13, 4) to the segment (0, 0)-(10, 0) t is 1 and the result is 5. The two ends
// must differ, because the squared length is the divisor.
float SegmentDistance(float px, float py, float ax, float ay, float bx, float by) {
    const float vx = bx - ax, vy = by - ay;
    const float t = std::clamp(((px - ax) * vx + (py - ay) * vy) / (vx * vx + vy * vy), 0.0f, 1.0f);
    return std::hypot(px - ax - vx * t, py - ay - vy * t);
}

void Diamond(Image& img, float cx, float cy, float rx, float ry, Color color) {
    FillShape(img, color, [&](float px, float py) {
        // The sum of the two axis shares is 1 on the outline, so the bracket is negative inside.
        // Multiplying by the smaller radius and 0.7, about 1/√2, turns it into roughly pixels,
        // which FillShape needs for its soft edge. Both radii must be above zero.
        return (std::fabs(px - cx) / rx + std::fabs(py - cy) / ry - 1.0f) * std::min(rx, ry) * 0.7f;
    });
}

// Scales the colour channels only; alpha stays, so a shaded rim is as opaque as its face.
Color Shade(Color c, float k) { return {c.r * k, c.g * k, c.b * k, c.a}; }

}  // namespace

Engine::SpritePtr MenuArt::Painted(const std::string& key, int width, int height,
                                       const std::function<void(Image&)>& paint, bool withGrey) {
    if (art_ == nullptr) return nullptr;
    return Engine::Sprite::Create(art_->Get(key, width, height, paint, withGrey));
}

Engine::SpritePtr MenuArt::World(const Engine::TexturePtr& texture, float pixelsPerUnit) {
    return texture ? Engine::Sprite::Create(texture, {0.5f, 0.5f}, pixelsPerUnit) : nullptr;
}

Engine::SpritePtr MenuArt::Backdrop(int width, int height) {
    return Painted("kit:backdrop", width, height, [](Image& img) {
        Paint::LinearGradient(img, {0.11f, 0.17f, 0.30f, 1}, {0.04f, 0.06f, 0.11f, 1});
        // Both ends share the same colour and differ in alpha alone, so the glow fades out without
        // shifting its hue.
        Paint::RadialGradient(img, img.width * 0.5f, img.height * 0.2f, img.width * 0.9f, {0.25f, 0.35f, 0.6f, 0.25f},
                              {0.25f, 0.35f, 0.6f, 0.0f});
    });
}

Engine::SpritePtr MenuArt::Card(int width, int height, Color fill, Color border) {
    const std::string key = "kit:card:" + std::to_string(width) + "x" + std::to_string(height) + ":" +
                            std::to_string(static_cast<int>(fill.r * 255)) + std::to_string(static_cast<int>(fill.b * 255));
    // Size-independent values such as the colours are captured by copy, so the painter does not
    // depend on the caller's arguments staying alive.
    return Painted(key, width, height, [=](Image& img) {
        const float w = static_cast<float>(img.width), h = static_cast<float>(img.height);
        // The shadow reaches down to the image's bottom while the face ends 6 pixels above it, and
        // that strip is what shows as the drop shadow.
        Paint::FillRoundedRect(img, 2, 4, w - 4, h - 4, 26, {0, 0, 0, 0.35f});
        Paint::FillRoundedRect(img, 2, 0, w - 4, h - 6, 26, fill);
        // LinearGradient takes no rectangle, so the sheen is made in an image of its own, a third
        // of the card's height, and blended over afterwards.
        Image sheen(img.width, img.height / 3);
        Paint::LinearGradient(sheen, {1, 1, 1, 0.08f}, {1, 1, 1, 0.0f});
        for (int y = 0; y < sheen.height; ++y) {
            for (int x = 6; x < img.width - 6; ++x) {
                const Engine::Color32 s = sheen.at(x, y);
                // In the first nine rows the columns up to 24 from either side are left out, or
                // the sheen would spill past the card's rounded corners.
                if (y > 8 || (x > 24 && x < img.width - 24)) Paint::BlendPixel(img, x, y + 4, s.ToColor(), 1.0f);
            }
        }
        // Inset by one pixel from the face on every side with a radius one smaller, so the border
        // runs parallel to the corners.
        Paint::StrokeRoundedRect(img, 3, 1, w - 6, h - 8, 25, 3, border);
    });
}

Engine::SpritePtr MenuArt::Pill(int width, int height, Color fill) {
    const std::string key = "kit:pill:" + std::to_string(width) + "x" + std::to_string(height) + ":" +
                            std::to_string(static_cast<int>(fill.r * 255)) + ":" + std::to_string(static_cast<int>(fill.g * 255));
    return Painted(key, width, height, [=](Image& img) {
        const float w = static_cast<float>(img.width), h = static_cast<float>(img.height);
        // The darkened base ends at the image's bottom and the face 4 pixels higher, which leaves
        // a lip like a raised button's.
        Paint::FillRoundedRect(img, 0, 3, w, h - 3, h * 0.5f, Shade(fill, 0.55f));
        Paint::FillRoundedRect(img, 0, 0, w, h - 4, h * 0.5f, fill);
        // The radius is half the highlight's height, giving it fully round ends. At a height of
        // 100 it covers rows 4 to 32 and starts 30 pixels in from each side.
        Paint::FillRoundedRect(img, h * 0.3f, 4, w - h * 0.6f, h * 0.28f, h * 0.14f, {1, 1, 1, 0.25f});
    });
}

Engine::SpritePtr MenuArt::Coin(int d) {
    return Painted("kit:coin:" + std::to_string(d), d, d, [](Image& img) {
        const float r = img.width * 0.5f;
        // Two pixels lower and two smaller than half the image, so the dark rim ends exactly at
        // the bottom and is not cut off.
        Paint::FillCircle(img, r, r + 2, r - 2, {0.55f, 0.33f, 0.05f, 1});
        Paint::FillCircle(img, r, r, r - 3, {1.0f, 0.78f, 0.22f, 1});
        Paint::Ring(img, r, r, r * 0.7f, r * 0.1f, {0.85f, 0.55f, 0.1f, 1});
        Paint::FillCircle(img, r * 0.75f, r * 0.7f, r * 0.18f, {1, 1, 0.85f, 0.7f});
    });
}

Engine::SpritePtr MenuArt::Gem(int s) {
    return Painted("kit:gem:" + std::to_string(s), s, s, [](Image& img) {
        const float c = img.width * 0.5f, r = img.width * 0.44f;
        Diamond(img, c, c, r * 0.82f, r, {0.9f, 0.95f, 1.0f, 1});
        // Sits slightly low inside the pale diamond, so the pale rim is thicker at the top (0.22
        // r) than at the bottom (0.06 r) and reads as light from above.
        Diamond(img, c, c + r * 0.08f, r * 0.7f, r * 0.86f, {0.3f, 0.85f, 1.0f, 1});
        Diamond(img, c - r * 0.22f, c - r * 0.25f, r * 0.22f, r * 0.3f, {1, 1, 1, 0.75f});
    });
}

Engine::SpritePtr MenuArt::Chest(int s) {
    return Painted("kit:chest:" + std::to_string(s), s, s, [](Image& img) {
        const float w = static_cast<float>(img.width);
        Paint::FillRoundedRect(img, w * 0.08f, w * 0.3f, w * 0.84f, w * 0.62f, w * 0.08f, {0.45f, 0.25f, 0.1f, 1});
        Paint::FillRoundedRect(img, w * 0.08f, w * 0.2f, w * 0.84f, w * 0.28f, w * 0.12f, {0.62f, 0.36f, 0.15f, 1});
        // The lid's lower edge is at 0.48 of the size; this band runs from 0.44 to 0.51 and hides
        // the seam, so it has to follow both body and lid.
        Paint::FillRoundedRect(img, w * 0.08f, w * 0.44f, w * 0.84f, w * 0.07f, w * 0.02f, {1.0f, 0.78f, 0.25f, 1});
        Paint::FillRoundedRect(img, w * 0.41f, w * 0.38f, w * 0.18f, w * 0.22f, w * 0.04f, {1.0f, 0.85f, 0.35f, 1});
        Paint::FillCircle(img, w * 0.5f, w * 0.48f, w * 0.035f, {0.3f, 0.15f, 0.05f, 1});
    }, true);
}

Engine::SpritePtr MenuArt::Padlock(int s) {
    return Painted("kit:lock:" + std::to_string(s), s, s, [](Image& img) {
        const float w = static_cast<float>(img.width);
        Paint::Arc(img, w * 0.5f, w * 0.42f, w * 0.2f, w * 0.08f, 0.0f, 180.0f, {0.75f, 0.78f, 0.85f, 1});
        Paint::FillRoundedRect(img, w * 0.22f, w * 0.42f, w * 0.56f, w * 0.44f, w * 0.08f, {1.0f, 0.72f, 0.2f, 1});
        Paint::FillCircle(img, w * 0.5f, w * 0.6f, w * 0.06f, {0.35f, 0.2f, 0.05f, 1});
        // The slot starts at the round hole's centre and is centred on the same column (0.475 plus
        // half of 0.05), so the two join into one keyhole.
        Paint::FillRoundedRect(img, w * 0.475f, w * 0.6f, w * 0.05f, w * 0.14f, w * 0.02f, {0.35f, 0.2f, 0.05f, 1});
    });
}

Engine::SpritePtr MenuArt::BoardFace(int s) {
    return Painted("kit:boardface:" + std::to_string(s), s, s, [](Image& img) {
        const float w = static_cast<float>(img.width);
        Paint::FillRoundedRect(img, 0, 0, w, w, w * 0.08f, {0.45f, 0.26f, 0.12f, 1});
        // Sixteen pixels smaller than the board, for a frame 8 wide on each side. The size must be
        // above 16, or no wood is left.
        Image wood(img.width - 16, img.height - 16);
        Paint::WoodGrain(wood, {0.93f, 0.78f, 0.55f, 1}, {0.8f, 0.62f, 0.4f, 1}, 11);
        for (int y = 0; y < wood.height; ++y) {
            // Copies instead of blending; the offset of 8 centres the wood and keeps the writes
            // within the board.
            for (int x = 0; x < wood.width; ++x) img.at(x + 8, y + 8) = wood.at(x, y);
        }
        for (float px : {0.16f, 0.84f}) {
            for (float py : {0.16f, 0.84f}) Paint::FillCircle(img, w * px, w * py, w * 0.07f, {0.12f, 0.08f, 0.05f, 1});
        }
        Paint::Ring(img, w * 0.5f, w * 0.5f, w * 0.18f, 3, {0.55f, 0.1f, 0.08f, 1});
        Paint::FillCircle(img, w * 0.5f, w * 0.5f, w * 0.05f, {0.85f, 0.1f, 0.12f, 1});
    });
}

Engine::SpritePtr MenuArt::Dot(int d) {
    return Painted("kit:dot:" + std::to_string(d), d, d, [](Image& img) {
        const float r = img.width * 0.5f;
        // White, so that a tint multiplied onto the dot yields the tint's own colour. The pixel of
        // margin keeps the soft edge inside the image.
        Paint::FillCircle(img, r, r, r - 1, Color::white());
    });
}

Engine::SpritePtr MenuArt::Ring(int d, float thickness, Color color) {
    // RingTexture takes the parameters directly, so no key or painter is needed here, but the null
    // check has to be repeated because Painted is bypassed.
    return art_ != nullptr ? Engine::Sprite::Create(art_->RingTexture(d, thickness, color)) : nullptr;
}

Engine::SpritePtr MenuArt::Spinner(int d) {
    return Painted("kit:spinner:" + std::to_string(d), d, d, [](Image& img) {
        const float c = img.width * 0.5f;
        Paint::Ring(img, c, c, c * 0.78f, c * 0.16f, {1, 1, 1, 0.15f});
        // Uses the same radius and thickness as the faint track beneath, so the quarter turn it
        // leaves open shows the track.
        Paint::Arc(img, c, c, c * 0.78f, c * 0.16f, 90.0f, 270.0f, {0.45f, 0.8f, 1.0f, 1});
        // Centred on the ring's radius at the top (1 - 0.78 = 0.22) with half its thickness as
        // radius, so the dot is as wide as the band.
        Paint::FillCircle(img, c, c * 0.22f, c * 0.08f, {0.45f, 0.8f, 1.0f, 1});
    });
}

Engine::SpritePtr MenuArt::SoftGlow(int d, Color color) {
    return Painted("kit:glow:" + std::to_string(d) + ":" + std::to_string(static_cast<int>(color.g * 255)), d, d, [=](Image& img) {
        const float r = img.width * 0.5f;
        // The outer colour repeats the inner one with alpha 0, so only the opacity falls towards
        // the rim.
        Paint::RadialGradient(img, r, r, r, color, {color.r, color.g, color.b, 0.0f});
    });
}

Engine::SpritePtr MenuArt::TapHint(int s) {
    return Painted("kit:tap:" + std::to_string(s), s, s, [](Image& img) {
        const float c = img.width * 0.5f;
        // Opacity rises inwards, from 0.5 through 0.8 to the solid centre, which draws the eye to
        // the point to tap.
        Paint::Ring(img, c, c, c * 0.8f, c * 0.1f, {1, 1, 1, 0.5f});
        Paint::Ring(img, c, c, c * 0.52f, c * 0.1f, {1, 1, 1, 0.8f});
        Paint::FillCircle(img, c, c, c * 0.26f, Color::white());
    });
}

Engine::TexturePtr MenuArt::ShineBand(int width, int height) {
    if (art_ == nullptr) return nullptr;
    return art_->Get("kit:shine:" + std::to_string(width), width, height, [](Image& img) {
        const float w = static_cast<float>(img.width), h = static_cast<float>(img.height);
        FillShape(img, {1, 1, 1, 0.55f}, [&](float px, float py) {
            // A band leaning right, a sixth of the width across, soft at its sides.
            const float along = px - w * 0.5f + (py - h * 0.5f) * 0.4f;
            // The factor 0.25 stretches the soft edge from one pixel to four. At a width of 200
            // the half-width is 16: coverage is full up to 14 from the centre line, half at 16 and
            // gone at 18.
            return (std::fabs(along) - w * 0.08f) * 0.25f;
        });
    });
}

Engine::TexturePtr MenuArt::Chevrons(int width, int height, int count) {
    if (art_ == nullptr) return nullptr;
    return art_->Get("kit:chevrons:" + std::to_string(count), width, height, [count](Image& img) {
        const float cell = static_cast<float>(img.width) / static_cast<float>(count), h = static_cast<float>(img.height);
        for (int k = 0; k < count; ++k) {
            // Each chevron spans 30 to 70 percent of its cell. The equal margins at both ends keep
            // the spacing even where the texture repeats. With a width of 256 and a count of 4 a
            // cell is 64 wide, and the first runs from 19.2 to its tip at 44.8.
            const float x0 = cell * k + cell * 0.3f, x1 = cell * k + cell * 0.7f;
            FillShape(img, {1.0f, 0.95f, 0.8f, 0.95f}, [&](float px, float py) {
                // The smaller of the two distances joins both strokes into one shape that meets at
                // the tip; subtracting a tenth of the height gives the strokes that half-thickness
                // and round ends.
                return std::min(SegmentDistance(px, py, x0, h * 0.15f, x1, h * 0.5f), SegmentDistance(px, py, x1, h * 0.5f, x0, h * 0.85f)) -
                       h * 0.1f;
            });
        }
    });
}

Engine::SpritePtr MenuArt::WoodRail(int width, int height) {
    return Painted("kit:rail", width, height, [](Image& img) {
        const float w = static_cast<float>(img.width), h = static_cast<float>(img.height);
        Image wood(img.width, img.height);
        Paint::WoodGrain(wood, {0.93f, 0.78f, 0.55f, 1}, {0.78f, 0.6f, 0.38f, 1}, 5);
        Paint::FillRoundedRect(img, 0, 0, w, h, h * 0.18f, {0.42f, 0.24f, 0.1f, 1});
        for (int y = 10; y < img.height - 10; ++y) {
            // The grain image is as large as the rail and shares its coordinates; only the part 10
            // pixels in from each side is copied, and the dark base stays visible as a frame. Both
            // sizes must exceed 20 for any wood to show.
            for (int x = 10; x < img.width - 10; ++x) img.at(x, y) = wood.at(x, y);
        }
        Paint::StrokeRoundedRect(img, 10, 10, w - 20, h - 20, h * 0.12f, 2, {0.55f, 0.1f, 0.08f, 0.8f});
    });
}

Engine::SpritePtr MenuArt::Striker(int d) {
    if (art_ == nullptr) return nullptr;
    // Fetches the texture itself rather than through Painted, because World needs the texture to
    // set the scale: at 100 pixels per unit a diameter of 200 spans 2 units.
    return World(art_->Get("kit:striker:" + std::to_string(d), d, d, [](Image& img) {
        const float r = img.width * 0.5f;
        // The disc stays 6 pixels short of the image's edge to leave room for this shadow, which
        // is shifted 2 right and 4 down.
        Paint::SoftShadow(img, r + 2, r + 4, r - 6, 5, {0, 0, 0, 0.5f});
        Paint::FillCircle(img, r, r, r - 6, {0.96f, 0.94f, 0.9f, 1});
        Paint::Ring(img, r, r, r * 0.62f, r * 0.08f, {0.8f, 0.12f, 0.12f, 1});
        Paint::FillCircle(img, r, r, r * 0.2f, {0.8f, 0.12f, 0.12f, 1});
    }), 100.0f);
}

namespace {

// The dots keep the channels apart, so 1, 23 and 12, 3 cannot run together into the same text.
// Fractions are cut off (0.5 becomes 127), and alpha is not part of the key.
std::string ColorKey(Color c) {
    return std::to_string(static_cast<int>(c.r * 255)) + "." + std::to_string(static_cast<int>(c.g * 255)) + "." +
           std::to_string(static_cast<int>(c.b * 255));
}

// A person's head and shoulders in `color`, centred on (cx, cy) with height h.
void Person(Image& img, float cx, float cy, float h, Color color) {
    // The head spans from 0.44 h above cy down to cy itself; the shoulders begin 0.06 h below,
    // which leaves a small gap for the neck.
    Paint::FillCircle(img, cx, cy - h * 0.22f, h * 0.22f, color);
    FillShape(img, color, [=](float px, float py) {
        const float dx = (px - cx) / (h * 0.42f), dy = (py - (cy + h * 0.42f)) / (h * 0.36f);
        const float d = std::sqrt(dx * dx + dy * dy) - 1.0f;
        // Only the upper half of the shoulder ellipse is wanted. Below its centre line a distance
        // of 1 gives zero coverage, which cuts the bust off flat.
        return py > cy + h * 0.42f ? 1.0f : d * h * 0.3f;
    });
}

}  // namespace

Engine::SpritePtr MenuArt::Avatar(int s, Color shirt) {
    return Painted("home:avatar:" + std::to_string(s) + ":" + ColorKey(shirt), s, s, [=](Image& img) {
        const float w = static_cast<float>(img.width), r = w * 0.5f;
        Paint::FillCircle(img, r, r, r - 1, {0.36f, 0.62f, 0.86f, 1});
        Paint::RadialGradient(img, r, r * 0.6f, r, {1, 1, 1, 0.25f}, {1, 1, 1, 0.0f});
        FillShape(img, shirt, [=](float px, float py) {
            const float body = std::hypot((px - r) / (w * 0.36f), (py - w * 0.98f) / (w * 0.34f)) - 1.0f;
            const float disc = std::hypot(px - r, py - r) - (r - 1);
            // The larger of two distances is the overlap of both shapes, so the shirt shows only
            // where it lies within the round background and cannot stick out at the bottom.
            return std::max(body * w * 0.2f, disc);
        });
        Paint::FillCircle(img, r, w * 0.42f, w * 0.2f, {0.96f, 0.78f, 0.62f, 1});
        Paint::Arc(img, r, w * 0.42f, w * 0.2f, w * 0.08f, 180.0f, 180.0f, {0.28f, 0.17f, 0.1f, 1});
        Paint::FillCircle(img, r - w * 0.07f, w * 0.43f, w * 0.022f, {0.15f, 0.1f, 0.08f, 1});
        Paint::FillCircle(img, r + w * 0.07f, w * 0.43f, w * 0.022f, {0.15f, 0.1f, 0.08f, 1});
        // Starting at 20 degrees and sweeping 140 ends at 160, so the mouth is symmetrical about
        // the face's vertical axis.
        Paint::Arc(img, r, w * 0.47f, w * 0.07f, w * 0.018f, 20.0f, 140.0f, {0.55f, 0.25f, 0.2f, 1});
    });
}

Engine::SpritePtr MenuArt::Frame(int s, Color color) {
    return Painted("home:frame:" + std::to_string(s) + ":" + ColorKey(color), s, s, [=](Image& img) {
        const float r = img.width * 0.5f;
        Paint::Ring(img, r, r + 2, r - 8, 12, Shade(color, 0.45f));
        Paint::Ring(img, r, r, r - 8, 12, color);
        Paint::Ring(img, r, r, r - 13, 3, {1, 1, 1, 0.35f});
        for (int k = 0; k < 4; ++k) {
            // In radians, 45 degrees plus a quarter turn per step, which puts the four studs on
            // the diagonals. With a size of 200 the first lies about 65 pixels right of and below
            // the centre.
            const float a = 0.785f + 1.5708f * static_cast<float>(k);
            Diamond(img, r + std::cos(a) * (r - 8), r + std::sin(a) * (r - 8), 9, 12, {1, 1, 1, 0.9f});
        }
    });
}

Engine::SpritePtr MenuArt::HomeIcon(int s) {
    return Painted("home:icon:home:" + std::to_string(s), s, s, [](Image& img) {
        const float w = static_cast<float>(img.width);
        const Color white{1, 1, 1, 1};
        FillShape(img, white, [=](float px, float py) {
            // The roof: a triangle over the house.
            const float apexY = w * 0.12f, baseY = w * 0.5f, half = w * 0.44f;
            // Outside the roof's rows a distance of 1 means no coverage; without this the slanted
            // sides would go on widening below the eaves.
            if (py < apexY || py > baseY) return 1.0f;
            const float k = (py - apexY) / (baseY - apexY);
            // The half-width grows in step with the depth below the apex: 0 at the top, 0.22 of
            // the size halfway down and 0.44 at the base.
            return (std::fabs(px - w * 0.5f) - half * k) * 0.7f;
        });
        // Starts at 0.46, a little above the roof's base at 0.5, so the overlap leaves no seam
        // between roof and walls.
        Paint::FillRoundedRect(img, w * 0.2f, w * 0.46f, w * 0.6f, w * 0.42f, w * 0.04f, white);
        for (int y = static_cast<int>(w * 0.62f); y < static_cast<int>(w * 0.88f); ++y) {
            // Writes transparent pixels directly to cut the door out, since blending a transparent
            // colour would change nothing.
            for (int x = static_cast<int>(w * 0.42f); x < static_cast<int>(w * 0.58f); ++x) img.at(x, y) = Engine::Color32{0, 0, 0, 0};
        }
    });
}

Engine::SpritePtr MenuArt::StarIcon(int s) {
    return Painted("home:icon:star:" + std::to_string(s), s, s, [](Image& img) {
        const float c = img.width * 0.5f, outer = img.width * 0.46f, inner = outer * 0.45f;
        FillShape(img, {1, 1, 1, 1}, [=](float px, float py) {
            // The quarter turn added here makes angle 0 point straight up, which puts one of the
            // star's tips at the top.
            const float a = std::atan2(py - c, px - c) + 1.5708f;
            const float sector = 1.2566f;
            // Adding ten whole sectors keeps the dividend positive, as fmod would otherwise return
            // negative values for negative angles. The result is the position within a fifth of a
            // turn, from 0 to 1.
            float local = std::fmod(a + 10.0f * sector, sector) / sector;
            local = std::fabs(local - 0.5f) * 2.0f;
            // After the folding above, local is 1 at a tip and 0 midway between two tips. Squaring
            // it makes the sides curve inwards: at a size of 100 the radius goes from 20.7 to 46
            // but is only about 27 at local 0.5.
            const float edge = inner + (outer - inner) * local * local;
            return (std::hypot(px - c, py - c) - edge) * 0.6f;
        });
    });
}

Engine::SpritePtr MenuArt::FriendsIcon(int s) {
    return Painted("home:icon:friends:" + std::to_string(s), s, s, [](Image& img) {
        const float w = static_cast<float>(img.width);
        // The rear figure comes first and at 0.6 opacity, so the solid front figure covers it and
        // the two stay distinguishable in a single colour.
        Person(img, w * 0.66f, w * 0.42f, w * 0.62f, {1, 1, 1, 0.6f});
        Person(img, w * 0.38f, w * 0.5f, w * 0.7f, {1, 1, 1, 1});
    });
}

Engine::SpritePtr MenuArt::BagIcon(int s) {
    return Painted("home:icon:bag:" + std::to_string(s), s, s, [](Image& img) {
        const float w = static_cast<float>(img.width);
        // Centred on the bag's top edge; the body painted next in the same white swallows the
        // lower half, leaving the upper half as the handle.
        Paint::Ring(img, w * 0.5f, w * 0.34f, w * 0.17f, w * 0.07f, {1, 1, 1, 1});
        Paint::FillRoundedRect(img, w * 0.14f, w * 0.34f, w * 0.72f, w * 0.56f, w * 0.1f, {1, 1, 1, 1});
    });
}

Engine::SpritePtr MenuArt::GearIcon(int s) {
    return Painted("home:icon:gear:" + std::to_string(s), s, s, [](Image& img) {
        const float c = img.width * 0.5f, r = img.width * 0.34f;
        FillShape(img, {1, 1, 1, 1}, [=](float px, float py) {
            const float a = std::atan2(py - c, px - c);
            // The cosine of eight times the angle peaks eight times per turn, hence eight teeth.
            // Raising the threshold of 0.2 would make them narrower.
            const float tooth = std::cos(a * 8.0f) > 0.2f ? img.width * 0.11f : 0.0f;
            const float d = std::hypot(px - c, py - c);
            // The second term is positive within the hub, so taking the maximum punches a hole
            // there. At a size of 100 the hole's radius is 14, the body's 34 and the teeth reach
            // 45.
            return std::max(d - (r + tooth), img.width * 0.14f - d);
        });
    });
}

Engine::SpritePtr MenuArt::PlusIcon(int s) {
    return Painted("home:icon:plus:" + std::to_string(s), s, s, [](Image& img) {
        const float w = static_cast<float>(img.width), r = w * 0.5f;
        Paint::FillCircle(img, r, r + 2, r - 2, {0.1f, 0.45f, 0.15f, 1});
        Paint::FillCircle(img, r, r, r - 2, {0.35f, 0.85f, 0.35f, 1});
        // The two bars are the same rectangle with its axes swapped, both centred at 0.5 (0.42 +
        // 0.08 and 0.22 + 0.28), so they cross in the middle of the disc.
        Paint::FillRoundedRect(img, w * 0.42f, w * 0.22f, w * 0.16f, w * 0.56f, w * 0.06f, {1, 1, 1, 1});
        Paint::FillRoundedRect(img, w * 0.22f, w * 0.42f, w * 0.56f, w * 0.16f, w * 0.06f, {1, 1, 1, 1});
    });
}

}  // namespace Kovra::Verivi
