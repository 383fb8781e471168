#pragma once

#include <string>

#include "inventory/records/RarityType.h"
#include "menus/chests/BaseCard.h"
#include "menus/chests/ItemCardParts.h"

namespace Kovra::Verivi {

// A card of striker or puck pieces: the item's picture, name and rarity, and its pieces towards
// the next unlock or upgrade, which run up from before the grant to after it.
class ItemCard : public BaseCard {
public:
    ItemCardParts parts;

    void Init(const ChestRewardCard& reward, int index) override;
    void OnUpdateCard() override;
    void OnUpdateInfo() override;

protected:
    // Where the item stands now: pieces towards its next step and how many that step needs (0 when
    // it cannot grow), and the level text (empty for an item without levels).
    struct Progress {
        int count = 0;
        int need = 0;
        bool locked = true;
        std::string level;
    };
    struct Item {
        bool found = false;
        std::string name;
        RarityType rarity = RarityType::STANDARD;
        Engine::SpritePtr picture;
    };
    virtual Item Describe(int itemId) const = 0;
    virtual Progress Now(int itemId) const = 0;

private:
    void Show(const Progress& progress, int count);
};

}  // namespace Kovra::Verivi
