/*
 * Draws a square two-colour picture in memory and encodes it as PNG. The user id is hashed to pick
 * a background, the figure's colour is derived from that background, and each pixel is tested
 * against the silhouette's geometry. No state is kept between calls, so a picture is drawn afresh
 * each time.
 */
#include "server/social/ProfilePicture.h"

#include <png.h>

#include <array>
#include <cstdint>
#include <functional>
#include <vector>

namespace VeriviServer {

namespace {

struct Rgb {
    std::uint8_t r, g, b;
};

constexpr std::array<Rgb, 8> kBackgrounds = {{{0x2E, 0x86, 0xC1},
                                               {0xC0, 0x39, 0x2B},
                                               {0x27, 0xAE, 0x60},
                                               {0x8E, 0x44, 0xAD},
                                               {0xD3, 0x54, 0x00},
                                               {0x16, 0xA0, 0x85},
                                               {0x7F, 0x8C, 0x8D},
                                               {0xB7, 0x95, 0x0B}}};

Rgb Lighter(Rgb c) {
    // Moves a channel three quarters of the way to 255, in integers: 0x2E is 46, and 46 + 209 * 3
    // / 4 gives 202. The result cannot pass 255.
    auto mix = [](std::uint8_t v) { return static_cast<std::uint8_t>(v + (255 - v) * 3 / 4); };
    return {mix(c.r), mix(c.g), mix(c.b)};
}

// Inside the head circle or the shoulders' half ellipse, in a square of kSize.
bool InSilhouette(int x, int y) {
    const int size = ProfilePicture::kSize;
    const long dxHead = x - size / 2, dyHead = y - size * 2 / 5;
    const long headRadius = size / 5;
    if (dxHead * dxHead + dyHead * dyHead <= headRadius * headRadius) return true;
    // At size 200 the head is centred on (100, 80) with radius 40. The shoulders' ellipse is
    // centred on (100, 196), 72 wide and 68 high to each side, so it starts near row 128 and
    // leaves a gap below the head.
    const double dx = (x - size / 2.0) / (size * 0.36);
    const double dy = (y - size * 0.98) / (size * 0.34);
    return y <= size * 0.98 && dx * dx + dy * dy <= 1.0;
}

}  // namespace

std::string ProfilePicture::RenderPng(const std::string& userId) {
    // With eight backgrounds, different ids can share a colour. The standard fixes a std::hash
    // value only within one run of the program.
    const Rgb background = kBackgrounds[std::hash<std::string>{}(userId) % kBackgrounds.size()];
    const Rgb figure = Lighter(background);
    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(kSize) * kSize * 4);
    for (int y = 0; y < kSize; ++y) {
        for (int x = 0; x < kSize; ++x) {
            const Rgb c = InSilhouette(x, y) ? figure : background;
            std::uint8_t* p = &pixels[(static_cast<std::size_t>(y) * kSize + x) * 4];
            p[0] = c.r;
            p[1] = c.g;
            p[2] = c.b;
            p[3] = 0xFF;
        }
    }

    // libpng's simplified interface reports failures in the image's own fields, without the
    // long jumps of the full one, which C++ objects on the stack would not survive.
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = kSize;
    image.height = kSize;
    image.format = PNG_FORMAT_RGBA;
    png_alloc_size_t size = 0;
    // With a null buffer this call only measures the size; the second one writes into a string of
    // that length.
    if (!png_image_write_to_memory(&image, nullptr, &size, 0, pixels.data(), 0, nullptr) || size == 0) {
        png_image_free(&image);
        return {};
    }
    std::string png(size, '\0');
    if (!png_image_write_to_memory(&image, png.data(), &size, 0, pixels.data(), 0, nullptr)) {
        png_image_free(&image);
        return {};
    }
    png.resize(size);
    return png;
}

}  // namespace VeriviServer
