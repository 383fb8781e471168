#pragma once

#include <string>

#include "core/NeighbourCalls.h"
#include "engine/object/Component.h"
#include "inventory/records/StrikerAndPucksManager.h"

namespace Kovra::Verivi {

// An equipment item's info popup (one object per rarity). Its look comes with the equipment
// screens; until then opening it shows its object and notes which item it was opened with.
class EquipmentItemInfoPopup : public Engine::Component {
public:
    void ShowView(const StrikerInfo& info) { Open("striker " + std::to_string(info.itemId)); }
    void ShowView(const PuckInfo& info) { Open("puck " + std::to_string(info.itemId)); }
    void Hideview() { gameObject()->SetActive(false); }

private:
    void Open(const std::string& item) {
        NeighbourCalls::Note("EquipmentItemInfoPopup(" + gameObject()->name() + ").ShowView " + item);
        gameObject()->SetActive(true);
    }
};

}  // namespace Kovra::Verivi
