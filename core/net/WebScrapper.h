#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"
#include "engine/routine/Routine.h"
#include "platform/http/HttpClient.h"

namespace Kovra::Verivi {

// Pictures by URL (profile and avatar pictures), each kept for the rest of the run once made.
class WebScrapper : public Engine::Component {
public:
    static WebScrapper* Instance() { return instance_.get(); }

    // Pixels beyond these are not a profile picture; refusing them keeps memory bounded.
    static constexpr int kMaxPictureSide = 2048;
    static constexpr float kDownloadTimeOutSeconds = 30.0f;

    // Every picture made in this run, by URL.
    std::map<std::string, Engine::SpritePtr> linkSpritePair;
    // Where textures are made; the render system's renderer when not set.
    Engine::Renderer* renderer = nullptr;

    // At once from linkSpritePair, otherwise after a download; defaultSprite when it fails.
    void LoadImageFromURL(std::string imageUrl, Engine::SpritePtr defaultSprite,
                          std::function<void(Engine::SpritePtr)> OnLoadComplete);

    // Decodes PNG (or any format SDL_image reads) bytes into pixels; false when they are not a
    // picture within kMaxPictureSide.
    static bool DecodePicture(const std::string& bytes, Engine::Image& out);

protected:
    void Awake() override;

private:
    Engine::Routine DownloadRoutine(std::string imageUrl, Engine::SpritePtr defaultSprite,
                                    std::function<void(Engine::SpritePtr)> onLoadComplete);
    Engine::SpritePtr MakeSprite(const std::string& imageUrl, const std::string& bytes);

    static inline Engine::Ref<WebScrapper> instance_;
    std::unique_ptr<Platform::HttpClient> http_ = std::make_unique<Platform::HttpClient>();
};

}  // namespace Kovra::Verivi
