/*
 * Keeps keys sorted by time and evaluates the curve by finding the two keys around a time and
 * blending their values and slopes with cubic Hermite weights. The search in Evaluate relies on
 * the order the constructor sets up.
 */
#include "engine/math/AnimationCurve.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <limits>

static_assert(FLT_EVAL_METHOD == 0, "intermediate results must not carry excess precision");
#ifdef __FAST_MATH__
#error "AnimationCurve must not be compiled with fast-math"
#endif

namespace Engine {

AnimationCurve::AnimationCurve(std::initializer_list<Keyframe> keys)
    : AnimationCurve(std::vector<Keyframe>(keys)) {}

AnimationCurve::AnimationCurve(std::vector<Keyframe> keys) : keys_(std::move(keys)) {
    std::stable_sort(keys_.begin(), keys_.end(),
                     [](const Keyframe& a, const Keyframe& b) { return a.time < b.time; });
}

float AnimationCurve::Evaluate(float time) const {
    if (keys_.empty()) return 0.0f;
    // NaN fails every comparison below, so the search would return the end iterator and be
    // dereferenced.
    if (std::isnan(time)) return std::numeric_limits<float>::quiet_NaN();
    const Keyframe& first = keys_.front();
    const Keyframe& last = keys_.back();
    if (keys_.size() == 1 || time <= first.time) return first.value;
    if (time >= last.time) return last.value;

    // The first key later than `time`; the one before it starts the segment.
    const auto next = std::upper_bound(keys_.begin(), keys_.end(), time,
                                       [](float t, const Keyframe& k) { return t < k.time; });
    // Neither access can leave the vector, since time now lies strictly between the first and last
    // key times.
    const Keyframe& k1 = *next;
    const Keyframe& k0 = *(next - 1);
    if (time == k0.time) return k0.value;
    if (std::isinf(k0.outTangent) || std::isinf(k1.inTangent)) return k0.value;

    const float d = k1.time - k0.time;
    const float s = (time - k0.time) / d;
    // Slopes are per unit of time, while s runs 0 to 1, so they are scaled by the segment length:
    // a slope of 2 over 2 time units becomes 4.
    const float m0 = k0.outTangent * d;
    const float m1 = k1.inTangent * d;
    const float s2 = s * s;
    const float s3 = s2 * s;
    const float h00 = (2.0f * s3 - 3.0f * s2) + 1.0f;
    const float h10 = (s3 - 2.0f * s2) + s;
    const float h01 = -2.0f * s3 + 3.0f * s2;
    const float h11 = s3 - s2;
    return ((h00 * k0.value + h10 * m0) + h01 * k1.value) + h11 * m1;
}

}  // namespace Engine
