/*
 * Supplies pictures as sprites by URL. LoadImageFromURL answers from linkSpritePair when it can;
 * otherwise DownloadRoutine waits for the HTTP response frame by frame, MakeSprite decodes the
 * bytes and creates a texture, and the sprite is kept under its URL. Failures are not kept, so a
 * later request tries again. Requests for one URL that overlap each run their own download.
 */
#include "core/net/WebScrapper.h"

#include <SDL.h>
#include <SDL_image.h>

#include <chrono>
#include <cstring>

#include "engine/render/RenderSystem.h"
#include "engine/routine/Waits.h"

namespace Kovra::Verivi {

void WebScrapper::Awake() {
    if (!instance_) instance_ = Engine::Ref<WebScrapper>(this);
}

void WebScrapper::LoadImageFromURL(std::string imageUrl, Engine::SpritePtr defaultSprite,
                                   std::function<void(Engine::SpritePtr)> OnLoadComplete) {
    // For a kept picture the callback runs before this method returns, so callers must be ready
    // for it at once.
    if (auto it = linkSpritePair.find(imageUrl); it != linkSpritePair.end()) {
        if (OnLoadComplete) OnLoadComplete(it->second);
        return;
    }
    StartCoroutine(DownloadRoutine(std::move(imageUrl), std::move(defaultSprite), std::move(OnLoadComplete)));
}

// Writes to out on success alone; on every false return it is untouched.
bool WebScrapper::DecodePicture(const std::string& bytes, Engine::Image& out) {
    if (bytes.empty()) return false;
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    if (rw == nullptr) return false;
    // The 1 makes SDL_image close rw whether or not loading succeeds, so no path here frees it.
    SDL_Surface* loaded = IMG_Load_RW(rw, 1);
    if (loaded == nullptr) return false;
    // At the limit, 2048 by 2048 pixels of 4 bytes take 16 MiB.
    if (loaded->w <= 0 || loaded->h <= 0 || loaded->w > kMaxPictureSide || loaded->h > kMaxPictureSide) {
        SDL_FreeSurface(loaded);
        return false;
    }
    // Bytes R, G, B, A in memory, the layout of Color32.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ABGR8888, 0);
    SDL_FreeSurface(loaded);
    if (rgba == nullptr) return false;
    Engine::Image image(rgba->w, rgba->h);
    SDL_LockSurface(rgba);
    const auto* src = static_cast<const unsigned char*>(rgba->pixels);
    for (int y = 0; y < rgba->h; ++y) {
        // Copied row by row, because the surface's pitch may include padding after the pixels.
        std::memcpy(&image.at(0, y), src + static_cast<std::size_t>(y) * rgba->pitch,
                    static_cast<std::size_t>(rgba->w) * sizeof(Engine::Color32));
    }
    SDL_UnlockSurface(rgba);
    SDL_FreeSurface(rgba);
    out = std::move(image);
    return true;
}

Engine::SpritePtr WebScrapper::MakeSprite(const std::string& imageUrl, const std::string& bytes) {
    Engine::Renderer* target = renderer;
    if (target == nullptr) {
        if (auto* rs = Engine::RenderSystem::Current()) target = &rs->renderer();
    }
    if (target == nullptr) return nullptr;
    Engine::Image image;
    if (!DecodePicture(bytes, image)) return nullptr;
    auto texture = target->CreateTexture(image, "web:" + imageUrl);
    if (!texture) return nullptr;
    return Engine::Sprite::Create(texture, Engine::RectInt{0, 0, texture->width(), texture->height()},
                                  Engine::Vector2{0.0f, 0.0f}, 100.0f);
}

// Parameters are taken by value because the coroutine outlives the call that started it;
// references would dangle after the first wait.
Engine::Routine WebScrapper::DownloadRoutine(std::string imageUrl, Engine::SpritePtr defaultSprite,
                                             std::function<void(Engine::SpritePtr)> onLoadComplete) {
    struct Result {
        bool finished = false;
        Platform::HttpResponse response;
    };
    // Shared with the HTTP callback, so a response that arrives after the routine is gone still
    // has a valid place to be written.
    auto result = std::make_shared<Result>();
    const auto timeout = std::chrono::milliseconds(static_cast<long long>(kDownloadTimeOutSeconds * 1000.0f));
    http_->DownloadTexture(imageUrl, timeout, [result](const Platform::HttpResponse& response) {
        result->response = response;
        result->finished = true;
    });
    while (!result->finished) co_await Engine::NextFrame{};

    Engine::SpritePtr sprite;
    if (result->response.Ok()) sprite = MakeSprite(imageUrl, result->response.body);
    if (sprite) {
        // The callback runs before the sprite is stored, so asking for the same URL from inside it
        // starts another download unless an overlapping one has already stored its sprite.
        if (onLoadComplete) onLoadComplete(sprite);
        // The download that finished first is the one kept.
        linkSpritePair.emplace(imageUrl, sprite);
    } else if (onLoadComplete) {
        onLoadComplete(defaultSprite);
    }
}

}  // namespace Kovra::Verivi
