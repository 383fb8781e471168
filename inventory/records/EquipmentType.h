/*
 * Holds the striker and puck states the inventory records store, and the equipment kinds.
 */
#pragma once

namespace Orlek::Verivi::InventorySystem {

enum class StrikerState { LOCKED = 0, UNLOCKED = 1, UPGRADABLE = 2, MAX_LEVEL_REACHED = 3 };
enum class PuckState { LOCKED = 0, UNLOCKED = 1 };
enum class EquipmentType { STRIKER = 0, PUCK = 1, NONE = 2 };

}  // namespace Orlek::Verivi::InventorySystem
