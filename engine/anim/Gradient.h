#pragma once

#include <vector>

#include "engine/math/Color.h"

namespace Engine {

struct GradientColorKey {
    Color color;
    float time = 0.0f;
};
struct GradientAlphaKey {
    float alpha = 1.0f;
    float time = 0.0f;
};
enum class GradientMode { Blend, Fixed };

// A colour over 0..1 from colour keys and alpha keys (at most 8 of each), evaluated separately.
class Gradient {
public:
    static constexpr int kMaxKeys = 8;
    Gradient() = default;
    // Keys are sorted by time; beyond the eighth they are dropped.
    void SetKeys(std::vector<GradientColorKey> colors, std::vector<GradientAlphaKey> alphas);
    const std::vector<GradientColorKey>& colorKeys() const { return colors_; }
    const std::vector<GradientAlphaKey>& alphaKeys() const { return alphas_; }
    GradientMode mode = GradientMode::Blend;

    // t is clamped to 0..1; before the first key its value, after the last the last. In fixed
    // mode a segment shows the colour of the key that ends it.
    Color Evaluate(float t) const;

private:
    std::vector<GradientColorKey> colors_{{Color::white(), 0.0f}, {Color::white(), 1.0f}};
    std::vector<GradientAlphaKey> alphas_{{1.0f, 0.0f}, {1.0f, 1.0f}};
};

}  // namespace Engine
