#pragma once

#include "engine/math/Color.h"
#include "engine/render/ArtKit.h"
#include "engine/render/Sprite.h"
#include "inventory/records/ChestType.h"

namespace Kovra::Verivi {

// The chests' pictures, painted once per run for each chest kind: a wooden or metal box with its
// kind's bands, rivets and lock, as a whole and as its lid and body apart (the opening animation
// moves them). Without a renderer every picture is empty and the views draw flat colours.
class ChestArt {
public:
    explicit ChestArt(Engine::ArtKit* art) : art_(art) {}
    // The painter for the running renderer.
    static ChestArt Current();

    // The kind's main colour, also used where no picture could be painted.
    static Engine::Color BodyColor(ChestSystem::ChestType type);
    static Engine::Color BandColor(ChestSystem::ChestType type);

    Engine::SpritePtr Whole(ChestSystem::ChestType type, int size);
    // The lid spans the top 45 % of the whole picture, the body the rest; both are `size` wide.
    Engine::SpritePtr Lid(ChestSystem::ChestType type, int size);
    Engine::SpritePtr Body(ChestSystem::ChestType type, int size);
    // An empty slot's dashed outline.
    Engine::SpritePtr EmptySlot(int width, int height);
    // A soft burst of light in the kind's colour behind an opening chest.
    Engine::SpritePtr Burst(ChestSystem::ChestType type, int size);

private:
    Engine::ArtKit* art_;
};

}  // namespace Kovra::Verivi
