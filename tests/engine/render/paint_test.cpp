#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "engine/render/ArtKit.h"

using namespace Engine;

namespace {

// The filled shape by its definition: every pixel of the box and its one-pixel rim blended with
// the coverage of its centre's signed distance to the rounded box.
void PaintByDistance(Image& img, float x, float y, float w, float h, float r, Color color) {
    r = std::min(r, std::min(w, h) * 0.5f);
    const float cx = x + w * 0.5f, cy = y + h * 0.5f;
    for (int iy = 0; iy < img.height; ++iy) {
        for (int ix = 0; ix < img.width; ++ix) {
            if (ix < std::floor(x - 1) || ix > std::ceil(x + w + 1) || iy < std::floor(y - 1) || iy > std::ceil(y + h + 1)) continue;
            const float qx = std::fabs(ix + 0.5f - cx) - (w * 0.5f - r), qy = std::fabs(iy + 0.5f - cy) - (h * 0.5f - r);
            const float ox = std::max(qx, 0.0f), oy = std::max(qy, 0.0f);
            const float d = std::sqrt(ox * ox + oy * oy) + std::min(std::max(qx, qy), 0.0f) - r;
            Paint::BlendPixel(img, ix, iy, color, std::clamp(0.5f - d, 0.0f, 1.0f));
        }
    }
}

struct BoxCase {
    const char* what;
    int imageW, imageH;
    float x, y, w, h, r;
    Color color;
};

// Filling takes a short way through the inside of the box; the pixels must be the very ones the
// definition gives, on an empty image and over a painted one.
TEST(PaintFillRoundedRect, MatchesTheShapesDefinitionPixelForPixel) {
    const Color opaque{0.9f, 0.35f, 0.12f, 1.0f};
    const Color seeThrough{0.2f, 0.6f, 0.95f, 0.55f};
    const BoxCase cases[] = {
        {"card", 220, 160, 10, 12, 200, 136, 24, opaque},
        {"fractional edges", 64, 64, 3.3f, 4.7f, 51.6f, 40.2f, 9.4f, opaque},
        {"pill", 120, 50, 2, 5, 110, 40, 100, opaque},
        {"sharp corners", 40, 40, 5.5f, 5.25f, 20, 25, 0, opaque},
        {"radius under the inset", 40, 40, 4, 4, 30, 30, 0.3f, opaque},
        {"thinner than a pixel", 30, 30, 5, 5, 0.8f, 20, 0.4f, opaque},
        {"clipped by the image", 50, 40, -12.5f, -8, 60, 70, 14, opaque},
        {"see-through", 90, 70, 6, 6, 80, 58, 17, seeThrough},
    };
    for (const auto& c : cases) {
        for (const bool overPaint : {false, true}) {
            const Color32 ground = overPaint ? Color32{40, 90, 20, 200} : Color32{0, 0, 0, 0};
            Image fast(c.imageW, c.imageH, ground), reference(c.imageW, c.imageH, ground);
            Paint::FillRoundedRect(fast, c.x, c.y, c.w, c.h, c.r, c.color);
            PaintByDistance(reference, c.x, c.y, c.w, c.h, c.r, c.color);
            int differing = 0, firstX = -1, firstY = -1;
            for (int iy = 0; iy < c.imageH; ++iy) {
                for (int ix = 0; ix < c.imageW; ++ix) {
                    const Color32 a = fast.at(ix, iy), b = reference.at(ix, iy);
                    if (a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a) continue;
                    if (differing++ == 0) firstX = ix, firstY = iy;
                }
            }
            EXPECT_EQ(differing, 0) << c.what << (overPaint ? " over paint" : "") << ", first at " << firstX << ", " << firstY;
        }
    }
}

// A gradient blends each row's colour once per run of equal pixels; over uneven ground every
// pixel must still be the blend of its own.
TEST(PaintLinearGradient, MatchesThePixelByPixelBlendOverUnevenGround) {
    const Color top{1.0f, 1.0f, 1.0f, 0.3f}, bottom{0.1f, 0.2f, 0.9f, 0.0f};
    Image fast(48, 24), reference(48, 24);
    for (int y = 0; y < 24; ++y) {
        for (int x = 0; x < 48; ++x) {
            const Color32 ground{static_cast<std::uint8_t>(x / 8 * 40), 60, static_cast<std::uint8_t>(y * 9),
                                 static_cast<std::uint8_t>(x % 16 < 8 ? 255 : 90)};
            fast.at(x, y) = reference.at(x, y) = ground;
        }
    }
    Paint::LinearGradient(fast, top, bottom);
    for (int y = 0; y < 24; ++y) {
        const Color c = Color::Lerp(top, bottom, static_cast<float>(y) / 23.0f);
        for (int x = 0; x < 48; ++x) Paint::BlendPixel(reference, x, y, c, 1.0f);
    }
    for (int y = 0; y < 24; ++y) {
        for (int x = 0; x < 48; ++x) {
            const Color32 a = fast.at(x, y), b = reference.at(x, y);
            ASSERT_TRUE(a == b) << "pixel " << x << ", " << y;
        }
    }
}

}  // namespace
