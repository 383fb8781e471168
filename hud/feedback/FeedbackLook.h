#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/math/AnimationCurve.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"

namespace Kovra::Verivi {

// One row of a multiplier table: the value, its colour (four parts 0..1).
struct MultiplierLook {
    int value = 1;
    std::vector<float> colour{1, 1, 1, 1};
    template <class V>
    void Reflect(V& v) {
        v("value", value);
        v("colour", colour);
    }
};

// The authored values of what a pocketed puck shows on the match screen: the score popout, the
// flying icons and the cricket scoreboard. Curves are keys of [time, value, in tangent, out
// tangent]. Read and checked when the match screen is built.
struct FeedbackLook {
    static constexpr std::string_view ASSET_PATH = "ui/feedback/feedback.json";

    // Score popout.
    float times = 0.45f;
    float scoreTimes = 1.0f;
    float waitTime = 0.0f;
    float offsetY = 3.0f;
    float magnitude = 0.4f;
    std::vector<float> offsetForScore{0, 0, 0};
    std::vector<float> offsetForScale{0.04f, 0.04f, 0};
    std::vector<std::vector<float>> animationCurve{{0, 0, 0, 0}, {1, 1, 0, 0}};
    std::vector<std::vector<float>> alphaCurve{{0, 0, 0, 0}, {1, 0, 0, 0}};
    // The cricket popout's merge motion (0 to 1), whose rest also fades its flight out.
    std::vector<std::vector<float>> cricketAlphaCurve{{0, 0, 0, 0}, {1, 1, 0, 0}};
    // The cricket popout's puck growing in.
    std::vector<std::vector<float>> cricketScaleCurve{{0, 0, 0, 0}, {1, 1, 0, 0}};
    std::vector<std::vector<float>> animationRotationCurve{{0, 0, 1, 1}, {1, 1, 1, 1}};
    std::vector<std::vector<float>> animationScaleCurve{{0, 1, 0, 0}, {1, 1, 0, 0}};
    std::vector<MultiplierLook> multiplier{{1, {1, 1, 1, 1}}, {2, {0.3f, 0.9f, 1, 1}}, {3, {0.7f, 0.4f, 1, 1}}, {4, {1, 0.35f, 0.2f, 1}}};

    // Flying icons.
    float animationTime = 0.4f;
    std::vector<std::vector<float>> curveScale{{0, 1, 0, 0}, {0.5f, 1.3f, 0, 0}, {1, 1, 0, 0}};
    // Icons of each pool: enough for every puck of the rack in flight at once.
    int whiteIcons = 9;
    int blackIcons = 9;
    int queenIcons = 2;
    int goldenIcons = 2;

    // Cricket scoreboard chips: a wicket, no run, anything else.
    std::vector<float> redChip{0.86f, 0.2f, 0.18f, 1};
    std::vector<float> blueChip{0.2f, 0.45f, 0.9f, 1};
    std::vector<float> greenChip{0.2f, 0.72f, 0.3f, 1};

    template <class V>
    void Reflect(V& v) {
        v("times", times);
        v("scoreTimes", scoreTimes);
        v("waitTime", waitTime);
        v("offsetY", offsetY);
        v("magnitude", magnitude);
        v("offsetForScore", offsetForScore);
        v("offsetForScale", offsetForScale);
        v("animationCurve", animationCurve);
        v("alphaCurve", alphaCurve);
        v("cricketAlphaCurve", cricketAlphaCurve);
        v("cricketScaleCurve", cricketScaleCurve);
        v("animationRotationCurve", animationRotationCurve);
        v("animationScaleCurve", animationScaleCurve);
        v("multiplier", multiplier);
        v("animationTime", animationTime);
        v("curveScale", curveScale);
        v("whiteIcons", whiteIcons);
        v("blackIcons", blackIcons);
        v("queenIcons", queenIcons);
        v("goldenIcons", goldenIcons);
        v("redChip", redChip);
        v("blueChip", blueChip);
        v("greenChip", greenChip);
    }

    // The authored values; a missing or unreadable file is logged and the built-in values kept.
    static FeedbackLook Load();
    // Every problem that could stop a match or address an entry that is not there, one line each;
    // Load logs them and puts the built-in value back for each.
    std::vector<std::string> Problems() const;

    static Engine::AnimationCurve CurveOf(const std::vector<std::vector<float>>& keys);
    static Engine::Color ColourOf(const std::vector<float>& parts);
    static Engine::Vector3 VectorOf(const std::vector<float>& parts);
};

}  // namespace Kovra::Verivi
