#pragma once

#include <functional>
#include <string>

#include "engine/math/Color.h"
#include "engine/render/ArtKit.h"
#include "engine/render/Sprite.h"

namespace Kovra::Verivi {

// The menus' pictures (the home screen's and the animation kit's developer scene), painted once per
// run. Without a renderer (a bare headless run) every picture is empty and the views draw flat
// colours.
class MenuArt {
public:
    explicit MenuArt(Engine::ArtKit* art) : art_(art) {}

    // Sizes are canvas pixels; the pictures are painted at that size, so nothing is stretched.
    Engine::SpritePtr Backdrop(int width, int height);
    Engine::SpritePtr Card(int width, int height, Engine::Color fill, Engine::Color border);
    Engine::SpritePtr Pill(int width, int height, Engine::Color fill);
    Engine::SpritePtr Coin(int diameter);
    Engine::SpritePtr Gem(int size);
    // With a grey twin, for grey-scale materials.
    Engine::SpritePtr Chest(int size);
    Engine::SpritePtr Padlock(int size);
    Engine::SpritePtr BoardFace(int size);
    Engine::SpritePtr Dot(int diameter);
    Engine::SpritePtr Ring(int diameter, float thickness, Engine::Color color);
    // Three quarters of a ring, for a busy spinner.
    Engine::SpritePtr Spinner(int diameter);
    Engine::SpritePtr SoftGlow(int diameter, Engine::Color color);
    Engine::SpritePtr TapHint(int size);
    // A bright diagonal band on clear, for a sweeping shine.
    Engine::TexturePtr ShineBand(int width, int height);
    // A row of chevrons pointing right, repeated across the texture, for a scrolling aim line.
    Engine::TexturePtr Chevrons(int width, int height, int count);
    Engine::SpritePtr WoodRail(int width, int height);
    Engine::SpritePtr Striker(int diameter);
    // The home screen's pictures: the default avatar, an avatar frame of a colour, and the
    // white tab and button icons (tinted by their images).
    Engine::SpritePtr Avatar(int size, Engine::Color shirt);
    Engine::SpritePtr Frame(int size, Engine::Color color);
    Engine::SpritePtr HomeIcon(int size);
    Engine::SpritePtr StarIcon(int size);
    Engine::SpritePtr FriendsIcon(int size);
    Engine::SpritePtr BagIcon(int size);
    Engine::SpritePtr GearIcon(int size);
    Engine::SpritePtr PlusIcon(int size);

    // A world sprite of a texture at `pixelsPerUnit`, centred.
    static Engine::SpritePtr World(const Engine::TexturePtr& texture, float pixelsPerUnit);

private:
    Engine::SpritePtr Painted(const std::string& key, int width, int height, const std::function<void(Engine::Image&)>& paint,
                              bool withGrey = false);

    Engine::ArtKit* art_;
};

}  // namespace Kovra::Verivi
