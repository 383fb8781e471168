#pragma once

#include <memory>
#include <string_view>

#include "engine/anim/Gradient.h"
#include "engine/math/AnimationCurve.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace Kovra::Verivi {

// The timing and look that many popups share for popping their parts in and out. One asset is
// shared by reference by every popup that names it; the defaults are those of a new asset.
class PopUpAnimationDataSO {
public:
    static constexpr std::string_view ASSET_FOLDER = "ui/popups/";

    // Real seconds between starting one part and the next: x show, y hide.
    Engine::Vector2 interval;
    // Real seconds one part takes to scale: x show, y hide.
    Engine::Vector2 speed;
    // A part's scale hidden and shown; only x and y are animated.
    Engine::Vector3 startScale;
    Engine::Vector3 endScale;
    Engine::AnimationCurve xInCurve;
    Engine::AnimationCurve yInCurve;
    Engine::AnimationCurve xOutCurve;
    Engine::AnimationCurve yOutCurve;
    // The background colour from fully hidden (0) to fully shown (1).
    Engine::Gradient bgColor;
    // Real seconds of the background fade: x in, y out.
    Engine::Vector2 bgSpeed;
    // The popup's opacity hidden (x) and shown (y).
    Engine::Vector2 canvasAlpha{0.0f, 1.0f};
    // How much faster than the background the opacity changes.
    float canvasAlphaFadeSpeed = 2.0f;

    // The asset of that name from the assets' popup folder, read once and then shared; null
    // (logged) when it is missing or malformed.
    static std::shared_ptr<PopUpAnimationDataSO> Load(std::string_view name);
};

}  // namespace Kovra::Verivi
