#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/Gradient.h"
#include "engine/math/Color.h"

namespace Kovra::Verivi {

// The authored values of the board's answer to a drop: the border glows (gradients as keys of
// [time, r, g, b, a]), the vibration per multiplier, the camera shake and the pocket markers. Read
// and checked when the board is built.
struct BoardFeedbackLook {
    static constexpr std::string_view ASSET_PATH = "ui/feedback/board.json";

    float glowSpeed = 0.6f;
    std::vector<std::vector<float>> fourGlow{{0, 1, 0.82f, 0.25f, 0}, {0.25f, 1, 0.82f, 0.25f, 1}, {1, 1, 0.5f, 0.1f, 0}};
    std::vector<std::vector<float>> deuGlow{{0, 1, 0.22f, 0.2f, 0}, {0.25f, 1, 0.22f, 0.2f, 1}, {1, 0.8f, 0, 0, 0}};
    std::vector<std::vector<float>> kingCoverFailGlow{{0, 0.9f, 0.3f, 0.9f, 0}, {0.25f, 0.9f, 0.3f, 0.9f, 1}, {1, 0.5f, 0.1f, 0.6f, 0}};
    // Milliseconds for multiplier 1 to 4.
    std::vector<int> holeVibrationStrength{20, 40, 60, 90};
    float shakeTime = 0.4f;
    float shakeMoveSpeed = 6.0f;
    // The wander radius of the board camera at the shake's curve values 0 and 1, in world units.
    std::vector<float> shakeRadius{0.02f, 0.12f};
    // The markers' number scale at 2 and at 4.
    std::vector<float> markerSize{0.8f, 1.15f};
    // The markers' glow for 2, 3 and 4.
    std::vector<std::vector<float>> markerGlowColors{{0.3f, 0.9f, 1, 0.8f}, {0.72f, 0.42f, 1, 0.8f}, {1, 0.36f, 0.2f, 0.85f}};

    template <class V>
    void Reflect(V& v) {
        v("glowSpeed", glowSpeed);
        v("fourGlow", fourGlow);
        v("deuGlow", deuGlow);
        v("kingCoverFailGlow", kingCoverFailGlow);
        v("holeVibrationStrength", holeVibrationStrength);
        v("shakeTime", shakeTime);
        v("shakeMoveSpeed", shakeMoveSpeed);
        v("shakeRadius", shakeRadius);
        v("markerSize", markerSize);
        v("markerGlowColors", markerGlowColors);
    }

    // The authored values; a missing file or a field that could not be used is logged, and the
    // built-in value kept for it.
    static BoardFeedbackLook Load();
    // One line for each field that could not be used.
    std::vector<std::string> Problems() const;
    static Engine::Gradient GradientOf(const std::vector<std::vector<float>>& keys);
    static std::vector<Engine::Color> ColoursOf(const std::vector<std::vector<float>>& parts);
};

}  // namespace Kovra::Verivi
