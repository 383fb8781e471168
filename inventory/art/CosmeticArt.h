#pragma once

#include "engine/render/ArtKit.h"
#include "engine/render/Sprite.h"

namespace Kovra::Verivi {

// The avatar, frame and emote pictures, painted once per id; none without a renderer.
class CosmeticArt {
public:
    explicit CosmeticArt(Engine::ArtKit* art) : art_(art) {}

    // A round portrait: its own background colour, skin, hair and accessory per id.
    Engine::SpritePtr Avatar(int id) const;
    // The portrait of an invented online opponent: the same kind of face, its own colours.
    Engine::SpritePtr FakeAvatar(int index) const;
    // A ring drawn round an avatar: its own colour and ornament per id.
    Engine::SpritePtr Frame(int id) const;
    // A face with one expression per id.
    Engine::SpritePtr Emote(int id) const;

private:
    Engine::ArtKit* art_;
};

}  // namespace Kovra::Verivi
