/*
 * Loads the striker records through EquipmentCatalogue, handing an empty result on unchanged.
 */
#include "board/player/StrikerCatalogue.h"

#include "inventory/EquipmentCatalogue.h"

namespace Kovra::Verivi {

std::optional<StrikerData> StrikerCatalogue::LoadFromAssets() {
    return Orlek::Verivi::InventorySystem::EquipmentCatalogue::LoadStrikers();
}

}  // namespace Kovra::Verivi
