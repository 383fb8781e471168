#pragma once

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

}  // namespace Kovra::Verivi
