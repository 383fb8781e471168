#pragma once

#include "menus/chests/ItemCard.h"

namespace Kovra::Verivi {

// A card of pieces of a puck set: towards unlocking it; an unlocked set takes no more.
class PuckCards : public ItemCard {
protected:
    Item Describe(int itemId) const override;
    Progress Now(int itemId) const override;
};

}  // namespace Kovra::Verivi
