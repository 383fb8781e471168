#pragma once

#include <initializer_list>
#include <vector>

namespace Engine {

// One key of an animation curve: the value at a time and the slopes on either side of it.
struct Keyframe {
    float time = 0.0f;
    float value = 0.0f;
    float inTangent = 0.0f;
    float outTangent = 0.0f;
};

// A keyframed function of one float. Evaluation is part of the game's determinism (the board
// physics holds curves), so it is written out once here: ends held, cubic Hermite between keys,
// single precision in a fixed order, output never clamped (overshoot between keys is intended).
class AnimationCurve {
public:
    AnimationCurve() = default;
    AnimationCurve(std::initializer_list<Keyframe> keys);
    explicit AnimationCurve(std::vector<Keyframe> keys);

    // No keys give 0 and one key its value. At or before the first key's time the first value, at
    // or after the last key's the last. A time equal to a key's time gives that key's value (of
    // keys sharing a time, the last one). An infinite tangent on either side of a segment holds
    // the segment's first value. A NaN time gives NaN.
    float Evaluate(float time) const;

    const std::vector<Keyframe>& keys() const { return keys_; }
    int length() const { return static_cast<int>(keys_.size()); }

private:
    std::vector<Keyframe> keys_;  // ascending time; keys with equal times keep their given order
};

}  // namespace Engine
