/*
 * Paints shapes, gradients and noise straight into the pixels of an Image and turns the results
 * into cached textures. Nearly every painter reduces a pixel to a signed distance or a mix factor
 * and hands a colour with a coverage to Blend, so the order of calls decides what lies on top.
 * Rows or spans of one colour take the shorter path through BlendRun or a plain fill. The ArtKit
 * methods build a key from their arguments and let Get run the painter only when that key is new.
 */
#include "engine/render/ArtKit.h"

#include <algorithm>
#include <cmath>

namespace Engine {

namespace Paint {
namespace {
// A unit value as a byte, rounding halves up: the same as std::lround for these non-negative
// values (a float less its truncation is exact), without the library call painting pays per pixel.
std::uint8_t UnitToByte(float v) {
    // The clamp keeps the cast inside a byte. For 0.5 the scaled value is 127.5, the whole part
    // 127 and the remainder 0.5, which gives 128.
    const float scaled = std::clamp(v, 0.0f, 1.0f) * 255.0f;
    const int whole = static_cast<int>(scaled);
    return static_cast<std::uint8_t>(whole + (scaled - static_cast<float>(whole) >= 0.5f ? 1 : 0));
}

// Source-over blend of `c` with coverage `cov` into one pixel.
void Blend(Image& img, int x, int y, Color c, float cov) {
    // This bounds check lets painters pass pixels outside the image. Zero coverage leaves the
    // pixel untouched.
    if (x < 0 || y < 0 || x >= img.width || y >= img.height || cov <= 0.0f) return;
    Color32& d = img.at(x, y);
    const float sa = std::clamp(c.a * cov, 0.0f, 1.0f);
    if (sa >= 1.0f) {  // covers what was there: the general form below gives exactly this
        d = {UnitToByte(c.r), UnitToByte(c.g), UnitToByte(c.b), 255};
        return;
    }
    const float da = d.a / 255.0f;
    // Colours are stored without premultiplied alpha, so the weighted sum is divided by the
    // resulting alpha `oa`. Over a fully transparent pixel `da` is 0 and `oa` equals `sa`, so the
    // source colour comes out unchanged and soft edges don't darken. The check on `oa` below
    // prevents a division by zero.
    const float oa = sa + da * (1.0f - sa);
    if (oa <= 0.0f) return;
    auto ch = [&](float s, std::uint8_t dv) {
        const float v = (s * sa + (dv / 255.0f) * da * (1.0f - sa)) / oa;
        return UnitToByte(v);
    };
    d = {ch(c.r, d.r), ch(c.g, d.g), ch(c.b, d.b), UnitToByte(oa)};
}

// Blends one colour fully over pixels x0..x1 of row y (inside the image). Every pixel takes the
// same blend, so a run of equal pixels (a shadow or a sheen over even ground) is blended once.
void BlendRun(Image& img, int y, int x0, int x1, Color c) {
    Color32 before{}, after{};
    // Until one pixel has been blended, `after` holds no result; without this flag a pixel equal
    // to the initial `before` would be overwritten with it.
    bool known = false;
    for (int x = x0; x <= x1; ++x) {
        Color32& d = img.at(x, y);
        if (known && d == before) {
            d = after;
            continue;
        }
        before = d;
        Blend(img, x, y, c, 1.0f);
        after = d;
        known = true;
    }
}

// Calls f(x, y, distance) for the pixels of a box, distance measured from the pixel centre.
template <class F>
void ForBox(Image& img, float x0, float y0, float x1, float y1, F&& f) {
    // Clipping to the image here keeps the loops short for shapes that hang over an edge; a box
    // wholly outside gives an empty range. The callback receives the pixel's indices and its
    // centre, half a pixel further on.
    const int ix0 = std::max(0, static_cast<int>(std::floor(x0))), iy0 = std::max(0, static_cast<int>(std::floor(y0)));
    const int ix1 = std::min(img.width - 1, static_cast<int>(std::ceil(x1))), iy1 = std::min(img.height - 1, static_cast<int>(std::ceil(y1)));
    for (int y = iy0; y <= iy1; ++y) {
        for (int x = ix0; x <= ix1; ++x) f(x, y, x + 0.5f, y + 0.5f);
    }
}

float Coverage(float signedDistance) { return std::clamp(0.5f - signedDistance, 0.0f, 1.0f); }

// Signed distance to the outline, negative inside. The box is shrunk by `r` to a core, the
// distance to that core is taken, and `r` is subtracted to round the corners. For a 10 × 10 box
// with `r` 2, the centre has qx = qy = -3 and gives -5, while the sharp corner has qx = qy = 2 and
// gives about 0.83, so it lies outside.
float RoundedBoxDistance(float px, float py, float x, float y, float w, float h, float r) {
    const float cx = x + w * 0.5f, cy = y + h * 0.5f;
    const float qx = std::fabs(px - cx) - (w * 0.5f - r), qy = std::fabs(py - cy) - (h * 0.5f - r);
    const float ox = std::max(qx, 0.0f), oy = std::max(qy, 0.0f);
    return std::sqrt(ox * ox + oy * oy) + std::min(std::max(qx, qy), 0.0f) - r;
}

// Repeatable pseudo-random value in 0..1 for a lattice point. Unsigned arithmetic makes the
// overflow wrap in a defined way, also for negative coordinates, and the 24 bits kept fit a float
// exactly.
float Hash(int x, int y, unsigned seed) {
    unsigned h = static_cast<unsigned>(x) * 374761393u + static_cast<unsigned>(y) * 668265263u + seed * 2246822519u;
    h = (h ^ (h >> 13)) * 1274126177u;
    return static_cast<float>((h ^ (h >> 16)) & 0xffffff) / static_cast<float>(0xffffff);
}
}  // namespace

void BlendPixel(Image& img, int x, int y, Color color, float coverage) { Blend(img, x, y, color, coverage); }

void FillCircle(Image& img, float cx, float cy, float radius, Color color) {
    ForBox(img, cx - radius - 1, cy - radius - 1, cx + radius + 1, cy + radius + 1, [&](int x, int y, float px, float py) {
        const float d = std::hypot(px - cx, py - cy) - radius;
        Blend(img, x, y, color, Coverage(d));
    });
}

void Ring(Image& img, float cx, float cy, float radius, float thickness, Color color) {
    Arc(img, cx, cy, radius, thickness, 0.0f, 360.0f, color);
}

// `radius` runs along the middle of the band, so half the thickness lies on either side. The ends
// of the sweep are cut per pixel by angle and aren't smoothed; only the curved edges are.
void Arc(Image& img, float cx, float cy, float radius, float thickness, float startDeg, float sweepDeg, Color color) {
    const float half = thickness * 0.5f;
    const float outer = radius + half + 1;
    ForBox(img, cx - outer, cy - outer, cx + outer, cy + outer, [&](int x, int y, float px, float py) {
        const float d = std::fabs(std::hypot(px - cx, py - cy) - radius) - half;
        float cov = Coverage(d);
        if (cov <= 0.0f) return;
        if (sweepDeg < 360.0f) {
            // Image rows grow downwards; angles turn counter-clockwise as seen.
            float a = std::atan2(cy - py, px - cx) * 57.2957795f - startDeg;
            // Adding two turns before fmod makes negative angles positive. With `startDeg` 90, a
            // pixel straight below has -90 - 90 = -180, which becomes 540 and then 180 degrees
            // into the sweep.
            a = std::fmod(a + 720.0f, 360.0f);
            if (a > sweepDeg) return;
        }
        Blend(img, x, y, color, cov);
    });
}

void FillRoundedRect(Image& img, float x, float y, float w, float h, float radius, Color color) {
    // A radius over half the shorter side would make the corners overlap; 40 × 10 with radius 30
    // is drawn with 5, as a pill.
    radius = std::min(radius, std::min(w, h) * 0.5f);
    // A pixel whose centre is at least half a pixel inside the edge is fully covered. Per row
    // those pixels form one span, found from the box shrunk by that much (a rounded box whose
    // radius shrinks alike, or a sharp one once the radius is used up); a small margin keeps
    // rounding from taking an edge pixel into it. Only the pixels around the span need the
    // distance, and an opaque colour is simply written over the span.
    constexpr float kInset = 0.5f + 1.0f / 64.0f;
    const float cx = x + w * 0.5f, cy = y + h * 0.5f;
    const float innerHalfW = w * 0.5f - kInset, innerHalfH = h * 0.5f - kInset;
    const float innerR = std::max(radius - kInset, 0.0f);
    const bool opaque = color.a >= 1.0f;
    const Color32 solid{UnitToByte(color.r), UnitToByte(color.g), UnitToByte(color.b), 255};

    const int ix0 = std::max(0, static_cast<int>(std::floor(x - 1))), iy0 = std::max(0, static_cast<int>(std::floor(y - 1)));
    const int ix1 = std::min(img.width - 1, static_cast<int>(std::ceil(x + w + 1)));
    const int iy1 = std::min(img.height - 1, static_cast<int>(std::ceil(y + h + 1)));
    for (int iy = iy0; iy <= iy1; ++iy) {
        const float py = iy + 0.5f;
        const float dy = std::fabs(py - cy);
        int spanFrom = ix1 + 1, spanTo = ix1;  // empty
        if (innerHalfW > 0.0f && dy <= innerHalfH) {
            float half = innerHalfW;
            // How far the row reaches into the inner box's corner zone. Above 0 the span narrows
            // to the circle's half chord at that height.
            const float e = dy - (innerHalfH - innerR);
            if (e > 0.0f) half = innerHalfW - innerR + std::sqrt(std::max(innerR * innerR - e * e, 0.0f));
            // Solves for pixels whose centre, ix + 0.5, lies within `half` of `cx`. With x = 0 and
            // w = 20, `half` is 9.484375 on a straight row, so the span is 1..18 and pixels 0 and
            // 19 go through the distance test.
            spanFrom = std::max(ix0, static_cast<int>(std::ceil(cx - half - 0.5f)));
            spanTo = std::min(ix1, static_cast<int>(std::floor(cx + half - 0.5f)));
        }
        auto edge = [&](int ix) {
            Blend(img, ix, iy, color, Coverage(RoundedBoxDistance(ix + 0.5f, py, x, y, w, h, radius)));
        };
        if (spanFrom > spanTo) {
            for (int ix = ix0; ix <= ix1; ++ix) edge(ix);
            continue;
        }
        // The two edge loops and the span between them visit each pixel of the row once; an
        // overlap would blend a translucent colour twice.
        for (int ix = ix0; ix < spanFrom; ++ix) edge(ix);
        if (opaque) {
            // The end pointer is formed from the last pixel plus one, so `at` isn't asked for a
            // column past the span. The fill relies on a row's pixels lying next to each other.
            std::fill(&img.at(spanFrom, iy), &img.at(spanTo, iy) + 1, solid);
        } else {
            BlendRun(img, iy, spanFrom, spanTo, color);
        }
        for (int ix = spanTo + 1; ix <= ix1; ++ix) edge(ix);
    }
}

void StrokeRoundedRect(Image& img, float x, float y, float w, float h, float radius, float thickness, Color color) {
    radius = std::min(radius, std::min(w, h) * 0.5f);
    ForBox(img, x - thickness, y - thickness, x + w + thickness, y + h + thickness, [&](int ix, int iy, float px, float py) {
        // Taking the absolute distance folds inside and outside together, so the stroke is centred
        // on the outline and half its thickness falls outside the rectangle.
        const float d = std::fabs(RoundedBoxDistance(px, py, x, y, w, h, radius)) - thickness * 0.5f;
        Blend(img, ix, iy, color, Coverage(d));
    });
}

void LinearGradient(Image& img, Color top, Color bottom) {
    for (int y = 0; y < img.height; ++y) {
        // An image one row high takes `top`, which avoids dividing 0 by 0.
        const float t = img.height > 1 ? static_cast<float>(y) / static_cast<float>(img.height - 1) : 0.0f;
        BlendRun(img, y, 0, img.width - 1, Color::Lerp(top, bottom, t));
    }
}

void RadialGradient(Image& img, float cx, float cy, float radius, Color inner, Color outer) {
    for (int y = 0; y < img.height; ++y) {
        for (int x = 0; x < img.width; ++x) {
            // Pixels beyond `radius` are painted too, with `t` above 1.
            const float t = std::hypot(x + 0.5f - cx, y + 0.5f - cy) / radius;
            Blend(img, x, y, Color::Lerp(inner, outer, t), 1.0f);
        }
    }
}

void SoftShadow(Image& img, float cx, float cy, float radius, float blur, Color color) {
    const float outer = radius + blur;
    ForBox(img, cx - outer, cy - outer, cx + outer, cy + outer, [&](int x, int y, float px, float py) {
        const float d = std::hypot(px - cx, py - cy);
        // Coverage falls smoothly from 1 at radius - blur to 0 at radius + blur. With radius 50
        // and blur 10 it is 1 at 40, 0.5 at 50 and 0 at 60.
        const float t = std::clamp((d - (radius - blur)) / (2.0f * blur), 0.0f, 1.0f);
        Blend(img, x, y, color, 1.0f - t * t * (3.0f - 2.0f * t));
    });
}

float ValueNoise(float x, float y, unsigned seed) {
    // Floor rather than truncation keeps the cells even across zero. Neighbouring cells hash the
    // same shared corners, and the smoothed fractions flatten the slope there, so no seams show.
    const int ix = static_cast<int>(std::floor(x)), iy = static_cast<int>(std::floor(y));
    const float fx = x - ix, fy = y - iy;
    const float sx = fx * fx * (3 - 2 * fx), sy = fy * fy * (3 - 2 * fy);
    const float a = Hash(ix, iy, seed), b = Hash(ix + 1, iy, seed), c = Hash(ix, iy + 1, seed), d = Hash(ix + 1, iy + 1, seed);
    return (a + (b - a) * sx) + ((c + (d - c) * sx) - (a + (b - a) * sx)) * sy;
}

void WoodGrain(Image& img, Color light, Color dark, unsigned seed) {
    for (int y = 0; y < img.height; ++y) {
        for (int x = 0; x < img.width; ++x) {
            // The smaller factors on x stretch the noise along the grain. The weights add up to 1,
            // so `n` stays in 0..1 and shifts the sine below by up to three full periods.
            const float n = ValueNoise(x * 0.01f, y * 0.08f, seed) * 0.7f + ValueNoise(x * 0.05f, y * 0.3f, seed + 7) * 0.3f;
            const float band = 0.5f + 0.5f * std::sin((y * 0.09f + n * 6.0f) * 3.14159265f);
            const float t = std::clamp(band * 0.6f + ValueNoise(x * 0.2f, y * 1.5f, seed + 13) * 0.25f, 0.0f, 1.0f);
            Blend(img, x, y, Color::Lerp(light, dark, t), 1.0f);
        }
    }
}
}  // namespace Paint

TexturePtr ArtKit::Get(const std::string& key, int width, int height, const std::function<void(Image&)>& paint, bool withGrey) {
    // A hit ignores the size, `paint` and `withGrey`, so the key must name everything that changes
    // the picture.
    if (auto it = cache_.find(key); it != cache_.end()) return it->second;
    Image img(width, height);
    paint(img);
    TexturePtr t = renderer_.CreateTexture(img, key, withGrey);
    cache_.emplace(key, t);
    return t;
}

namespace {
// Colours that convert to the same Color32 share a key, and so a texture.
std::string ColourKey(Color c) {
    const Color32 k = Color32::From(c);
    return std::to_string((k.r << 24) | (k.g << 16) | (k.b << 8) | k.a);
}
}  // namespace

TexturePtr ArtKit::Circle(int diameter, Color color) {
    return Get("circle:" + std::to_string(diameter) + ':' + ColourKey(color), diameter, diameter, [&](Image& img) {
        // The radius stops one pixel short of the image border, leaving room for the smoothed
        // edge: a diameter of 64 gives radius 31, fading out at 31.5.
        Paint::FillCircle(img, diameter * 0.5f, diameter * 0.5f, diameter * 0.5f - 1.0f, color);
    });
}

TexturePtr ArtKit::RingTexture(int diameter, float thickness, Color color) {
    return Get("ring:" + std::to_string(diameter) + ':' + std::to_string(thickness) + ':' + ColourKey(color), diameter, diameter,
               [&](Image& img) {
                   // Half the thickness comes off as well, because the radius is the band's
                   // middle: 64 with thickness 4 gives 29, with the outer edge at 31.
                   Paint::Ring(img, diameter * 0.5f, diameter * 0.5f, diameter * 0.5f - thickness * 0.5f - 1.0f, thickness, color);
               });
}

TexturePtr ArtKit::RoundedRect(int w, int h, float radius, Color color) {
    return Get("rrect:" + std::to_string(w) + 'x' + std::to_string(h) + ':' + std::to_string(radius) + ':' + ColourKey(color), w, h,
               [&](Image& img) { Paint::FillRoundedRect(img, 0, 0, static_cast<float>(w), static_cast<float>(h), radius, color); });
}

TexturePtr ArtKit::White() {
    return Get("white", 4, 4, [](Image& img) { std::fill(img.pixels.begin(), img.pixels.end(), Color32{255, 255, 255, 255}); });
}

}  // namespace Engine
