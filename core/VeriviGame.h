#pragma once

#include <string_view>

namespace Kovra::Verivi {

// The five rule variants.
enum class VeriviGame { BLACK_AND_WHITE = 0, DISC_POOL = 1, FREE_STYLE = 2, CRICKET = 3, CRICKET_STYLE = 4 };

// The value's name as reports carry it; empty for a value outside the five.
constexpr std::string_view VeriviGameName(VeriviGame game) {
    switch (game) {
        case VeriviGame::BLACK_AND_WHITE: return "BLACK_AND_WHITE";
        case VeriviGame::DISC_POOL: return "DISC_POOL";
        case VeriviGame::FREE_STYLE: return "FREE_STYLE";
        case VeriviGame::CRICKET: return "CRICKET";
        case VeriviGame::CRICKET_STYLE: return "CRICKET_STYLE";
    }
    return {};
}

}  // namespace Kovra::Verivi
