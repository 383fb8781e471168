#pragma once

#include <optional>
#include <vector>

#include "inventory/CosmeticsManager.h"

namespace Kovra::Verivi {

// The authored cosmetics table (inventory/cosmetics.json): the ids present, in display order, and
// a new player's unlocks.
struct CosmeticsTable {
    std::vector<int> avatars;
    std::vector<int> frames;
    std::vector<int> emotes;
    CosmeticsUnlockData defaultUnlocks;

    template <class V>
    void Reflect(V& v) {
        v("avatars", avatars);
        v("frames", frames);
        v("emotes", emotes);
        v("defaultUnlocks", defaultUnlocks);
    }
};

class CosmeticsCatalogue {
public:
    CosmeticsCatalogue() = delete;

    // Nothing (logged) when the file is missing or unreadable, an id lies outside its kind, an id
    // repeats, or a default unlock is not listed.
    static std::optional<CosmeticsTable> LoadFromAssets();
    static std::vector<std::string> Check(const CosmeticsTable& table);
};

}  // namespace Kovra::Verivi
