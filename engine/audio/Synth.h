#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"

namespace Engine {

// Short clips made from parameters, so each sound of the game can be tuned in code. Every maker
// is deterministic: the same parameters (seed included) give the same samples. Each clip is
// scaled so its loudest sample is `gain` of full scale, and fades in and out over a few
// milliseconds so it starts and ends without a click.
namespace Synth {

inline constexpr int kSampleRate = 44100;

// A dry tick: a high tone with a breath of noise (buttons, tabs, the clock).
struct Click {
    float length = 0.035f;
    float pitch = 2800.0f;
    float noise = 0.35f;  // 0 = pure tone, 1 = pure noise
    float gain = 0.6f;
    std::uint64_t seed = 1;
};

// A struck body: a low tone that drops in pitch, wooden overtones and a noisy hit (discs against
// discs and against the frame).
struct Knock {
    float length = 0.16f;
    float pitch = 240.0f;
    float pitchDrop = 0.25f;  // share of the pitch lost right after the hit
    float damping = 28.0f;    // per second; higher is a shorter, drier knock
    float noise = 0.3f;
    float gain = 0.8f;
    std::uint64_t seed = 1;
};

// A bell-like tone, or a run of them a fixed gap apart (rewards, scores, winning).
struct Chime {
    float length = 1.2f;
    float pitch = 880.0f;
    std::vector<int> notes = {0};  // semitones above `pitch`, one after another
    float noteGap = 0.12f;
    float decay = 3.5f;        // per second
    float brightness = 0.5f;   // weight of the upper partials, 0..1
    float gain = 0.7f;
    std::uint64_t seed = 1;
};

// Band-limited noise whose band sweeps up and back down (swipes, cards, drags).
struct Swoosh {
    float length = 0.35f;
    float lowHz = 300.0f;
    float highHz = 3500.0f;
    float gain = 0.6f;
    std::uint64_t seed = 1;
};

// Metal pings at scattered times (coins counted, dropped, collected).
struct CoinRattle {
    float length = 0.5f;
    int coins = 6;
    float pitch = 2400.0f;
    float spread = 0.25f;  // how far each coin's pitch may stray, as a share of `pitch`
    float gain = 0.6f;
    std::uint64_t seed = 1;
};

// A loop of whole bars: a soft chord pad, a plucked bass on the strong beats and a plucked
// melody drawn from the chord by the seed. Every note ends inside the loop, so it repeats
// without a seam. Its length is bars × beatsPerBar beats at `bpm`.
struct MusicLoop {
    float bpm = 96.0f;
    int bars = 4;
    int beatsPerBar = 4;
    int rootNote = 57;                          // MIDI note of the key (57 = A3)
    std::vector<int> progression = {0, 9, 5, 7};  // chord roots in semitones, one chord a bar
    bool minor = false;
    float gain = 0.5f;
    std::uint64_t seed = 1;
};

AudioClipPtr Make(const Click& p, std::string name = "click");
AudioClipPtr Make(const Knock& p, std::string name = "knock");
AudioClipPtr Make(const Chime& p, std::string name = "chime");
AudioClipPtr Make(const Swoosh& p, std::string name = "swoosh");
AudioClipPtr Make(const CoinRattle& p, std::string name = "coins");
AudioClipPtr Make(const MusicLoop& p, std::string name = "music");

// Seconds of the loop MusicLoop parameters describe.
double LoopLength(const MusicLoop& p);

}  // namespace Synth
}  // namespace Engine
