#pragma once

#include <cstdint>

// Which edge of a bar moves as UIPerfectFill fills it.
enum class FillDirection : std::int32_t {
    LeftToRight = 0,
    RightToLeft = 1,
    TopToBottom = 2,
    BottomToTop = 3,
};
