/*
 * Converts float colours to bytes by clamping, scaling and rounding each channel: 0.5 gives 127.5,
 * stored as 128.
 */
#include "engine/math/Color.h"

#include <cmath>

#include "engine/math/Mathf.h"

namespace Engine {

Color32 Color32::From(Color c) {
    auto ch = [](float v) {
        return static_cast<std::uint8_t>(std::nearbyint(Mathf::Clamp01(v) * 255.0f));
    };
    return {ch(c.r), ch(c.g), ch(c.b), ch(c.a)};
}

}  // namespace Engine
