#pragma once

namespace Kovra::Verivi::ChestSystem {

// Where a slot chest stands; chests opened on the spot stay NONE. CLAIMED is never set: an opened
// slot chest leaves the saved state instead.
enum class ChestState { NONE = 0, STORED = 1, UNLOCKING = 2, UNLOCKED = 3, CLAIMED = 4 };

}  // namespace Kovra::Verivi::ChestSystem
