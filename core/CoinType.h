#pragma once

namespace Kovra::Verivi {

// The colour of a coin, shared by the board, the rules and the helpers; the king is the red centre coin.
enum class CoinType { NONE = 0, B = 1, A = 2, KING = 3, AB = 4 };

}  // namespace Kovra::Verivi
