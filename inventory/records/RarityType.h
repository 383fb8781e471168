/*
 * Numbers the item rarities from 0 without gaps, so a rarity can index a table of RARITY_COUNT
 * entries.
 */
#pragma once

namespace Kovra::Verivi {

enum class RarityType { STANDARD = 0, RARE = 1, EPIC = 2 };

inline constexpr int RARITY_COUNT = 3;

inline const char* RarityName(RarityType rarity) {
    switch (rarity) {
        case RarityType::RARE: return "RARE";
        case RarityType::EPIC: return "EPIC";
        default: return "STANDARD";
    }
}

}  // namespace Kovra::Verivi
