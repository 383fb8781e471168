#pragma once

#include "menus/chests/ItemCard.h"

namespace Kovra::Verivi {

// A card of striker pieces: towards unlocking while locked, then towards the next level.
class StrikerCards : public ItemCard {
protected:
    Item Describe(int itemId) const override;
    Progress Now(int itemId) const override;
};

}  // namespace Kovra::Verivi
