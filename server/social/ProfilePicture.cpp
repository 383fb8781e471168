#include "server/social/ProfilePicture.h"

#include <SDL.h>
#include <SDL_image.h>

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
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
    auto mix = [](std::uint8_t v) { return static_cast<std::uint8_t>(v + (255 - v) * 3 / 4); };
    return {mix(c.r), mix(c.g), mix(c.b)};
}

// Inside the head circle or the shoulders' half ellipse, in a square of kSize.
bool InSilhouette(int x, int y) {
    const int size = ProfilePicture::kSize;
    const long dxHead = x - size / 2, dyHead = y - size * 2 / 5;
    const long headRadius = size / 5;
    if (dxHead * dxHead + dyHead * dyHead <= headRadius * headRadius) return true;
    const double dx = (x - size / 2.0) / (size * 0.36);
    const double dy = (y - size * 0.98) / (size * 0.34);
    return y <= size * 0.98 && dx * dx + dy * dy <= 1.0;
}

}  // namespace

std::string ProfilePicture::RenderPng(const std::string& userId) {
    std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(
        SDL_CreateRGBSurfaceWithFormat(0, kSize, kSize, 32, SDL_PIXELFORMAT_RGBA32),
        &SDL_FreeSurface);
    if (!surface) return {};
    const Rgb background = kBackgrounds[std::hash<std::string>{}(userId) % kBackgrounds.size()];
    const Rgb figure = Lighter(background);
    SDL_LockSurface(surface.get());
    for (int y = 0; y < kSize; ++y) {
        auto* row = static_cast<std::uint8_t*>(surface->pixels) + y * surface->pitch;
        for (int x = 0; x < kSize; ++x) {
            const Rgb c = InSilhouette(x, y) ? figure : background;
            row[x * 4 + 0] = c.r;
            row[x * 4 + 1] = c.g;
            row[x * 4 + 2] = c.b;
            row[x * 4 + 3] = 0xFF;
        }
    }
    SDL_UnlockSurface(surface.get());

    // Room for the raw pixels, the per-row filter bytes and the chunk framing: a PNG of this
    // picture can never need more, even stored without compression.
    std::vector<std::uint8_t> buffer(static_cast<std::size_t>(kSize) * kSize * 4 + kSize + 65536);
    std::unique_ptr<SDL_RWops, decltype(&SDL_RWclose)> out(
        SDL_RWFromMem(buffer.data(), static_cast<int>(buffer.size())), &SDL_RWclose);
    if (!out || IMG_SavePNG_RW(surface.get(), out.get(), 0) != 0) return {};
    const Sint64 written = SDL_RWtell(out.get());
    if (written <= 0) return {};
    return std::string(reinterpret_cast<const char*>(buffer.data()),
                       static_cast<std::size_t>(written));
}

}  // namespace VeriviServer
