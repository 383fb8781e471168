#pragma once

#include <string_view>

namespace Kovra::Verivi {

// The kind of a candidate shot; the values are stored and compared as numbers.
enum class AIShotType {
    NONE = 0,
    DIRECT_POCKET = 1,
    THIRD_POCKET = 2,
    REBOUNCE_POCKET = 3,
    FOLLOW_POCKET = 4,
    JUST_HIT_MY_COIN = 5,
    JUST_HIT_MY_COIN_WITH_REBOUNCE = 6,
};

inline constexpr int kAIShotTypeCount = 7;

// The value's name, as log lines and reports carry it.
constexpr std::string_view AIShotTypeName(AIShotType type) {
    switch (type) {
        case AIShotType::NONE: return "NONE";
        case AIShotType::DIRECT_POCKET: return "DIRECT_POCKET";
        case AIShotType::THIRD_POCKET: return "THIRD_POCKET";
        case AIShotType::REBOUNCE_POCKET: return "REBOUNCE_POCKET";
        case AIShotType::FOLLOW_POCKET: return "FOLLOW_POCKET";
        case AIShotType::JUST_HIT_MY_COIN: return "JUST_HIT_MY_COIN";
        case AIShotType::JUST_HIT_MY_COIN_WITH_REBOUNCE: return "JUST_HIT_MY_COIN_WITH_REBOUNCE";
    }
    return {};
}

}  // namespace Kovra::Verivi
