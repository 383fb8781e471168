/*
 * Evaluates colour and alpha as two separate tracks through one shared template. SetKeys leaves
 * each track ordered by time, which Sample's search relies on; Evaluate then joins the two
 * results.
 */
#include "engine/anim/Gradient.h"

#include <algorithm>

namespace Engine {

void Gradient::SetKeys(std::vector<GradientColorKey> colors, std::vector<GradientAlphaKey> alphas) {
    std::stable_sort(colors.begin(), colors.end(), [](const auto& a, const auto& b) { return a.time < b.time; });
    std::stable_sort(alphas.begin(), alphas.end(), [](const auto& a, const auto& b) { return a.time < b.time; });
    // Cutting after the sort drops the keys with the latest times, not those passed last.
    if (colors.size() > kMaxKeys) colors.resize(kMaxKeys);
    if (alphas.size() > kMaxKeys) alphas.resize(kMaxKeys);
    colors_ = std::move(colors);
    alphas_ = std::move(alphas);
}

namespace {
template <class Key, class V, class Get, class Lerp>
V Sample(const std::vector<Key>& keys, float t, GradientMode mode, V fallback, Get get, Lerp lerp) {
    if (keys.empty()) return fallback;
    if (t <= keys.front().time) return get(keys.front());
    if (t >= keys.back().time) return get(keys.back());
    for (std::size_t i = 1; i < keys.size(); ++i) {
        // The first key at or after t ends the segment. With keys at 0.2 and 0.6, t = 0.3 blends
        // by 0.1 / 0.4 = 0.25.
        if (t > keys[i].time) continue;
        const Key& a = keys[i - 1];
        const Key& b = keys[i];
        if (mode == GradientMode::Fixed || b.time <= a.time) return get(b);
        return lerp(get(a), get(b), (t - a.time) / (b.time - a.time));
    }
    return get(keys.back());
}
}  // namespace

Color Gradient::Evaluate(float t) const {
    t = std::clamp(t, 0.0f, 1.0f);
    const Color c = Sample(colors_, t, mode, Color::white(), [](const GradientColorKey& k) { return k.color; },
                           [](Color a, Color b, float s) { return Color::LerpUnclamped(a, b, s); });
    const float a = Sample(alphas_, t, mode, 1.0f, [](const GradientAlphaKey& k) { return k.alpha; },
                           [](float x, float y, float s) { return x + (y - x) * s; });
    // A colour key's own alpha is ignored; opacity comes from the alpha track alone.
    return {c.r, c.g, c.b, a};
}

}  // namespace Engine
