/*
 * Numbers the chest kinds from 0 to 6, with 0 for none.
 */
#pragma once

namespace Kovra::Verivi::ChestSystem {

enum class ChestType { NONE = 0, BRONZE = 1, SILVER = 2, GOLD = 3, RARE = 4, EPIC = 5, LEGENDARY = 6 };

}  // namespace Kovra::Verivi::ChestSystem
