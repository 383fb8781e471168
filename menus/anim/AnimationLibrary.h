#pragma once

#include <string_view>

#include "engine/anim/Gradient.h"
#include "engine/math/AnimationCurve.h"

namespace Kovra::Verivi {

// The authored curves and gradients that animations share by name ("linear", "smoothstep",
// "easeOutBack", …), read once from the assets. Components hold their own copies, so changing
// one component never changes another. In the asset a curve's keys are [time, value, in tangent,
// out tangent]; a gradient has colour keys {"color": "#RRGGBB", "time"} and alpha keys [alpha, time].
class AnimationLibrary {
public:
    static constexpr std::string_view ASSET_PATH = "ui/animation.json";

    // The named curve; a missing name is logged and gives the linear rise 0 → 1, so whatever
    // uses it still ends.
    static Engine::AnimationCurve Curve(std::string_view name);
    // The named gradient; a missing name is logged and gives plain white.
    static Engine::Gradient Gradient(std::string_view name);
    static bool HasCurve(std::string_view name);
    static bool HasGradient(std::string_view name);
};

}  // namespace Kovra::Verivi
