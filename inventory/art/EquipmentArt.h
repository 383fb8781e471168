#pragma once

#include "engine/render/ArtKit.h"
#include "engine/render/Sprite.h"
#include "inventory/records/StrikerInfo.h"

namespace Kovra::Verivi {

// The pictures of strikers, puck sets and rarity cards, painted once per id. Without a renderer
// (headless tests) every picture is none.
class EquipmentArt {
public:
    // The striker's world size: the board's striker disc is this wide.
    static constexpr float STRIKER_DIAMETER = 0.7f;
    static constexpr int STRIKER_PIXELS = 256;

    explicit EquipmentArt(Engine::ArtKit* art) : art_(art) {}

    Engine::SpritePtr Striker(const StrikerInfo& info) const;
    Engine::SpritePtr PuckSet(const PuckInfo& info) const;
    // A card's face by rarity: a grey, a blue or a purple-and-gold panel with its border.
    Engine::SpritePtr RarityCard(RarityType rarity) const;
    // The glow a rare or epic striker shows around its disc in a match.
    Engine::SpritePtr StrikerGlow(RarityType rarity) const;
    // The dimming overlay of a locked card, tinted by rarity.
    Engine::SpritePtr LockedFade(RarityType rarity) const;
    // A padlock, and the in-use and new marks.
    Engine::SpritePtr Padlock() const;
    Engine::SpritePtr UsingMark() const;
    Engine::SpritePtr NewMark() const;

private:
    Engine::ArtKit* art_;
};

}  // namespace Kovra::Verivi
