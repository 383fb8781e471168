#pragma once

namespace Kovra::Verivi {

// The five rule variants.
enum class VeriviGame { BLACK_AND_WHITE = 0, DISC_POOL = 1, FREE_STYLE = 2, CRICKET = 3, CRICKET_STYLE = 4 };

}  // namespace Kovra::Verivi
