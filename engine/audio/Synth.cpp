/*
 * Computes sounds from parameters, without any recorded audio. Each Make fills a buffer of doubles
 * at any convenient level, and Finish scales its peak to the gain and converts it to 16 bits.
 * Randomness comes from a Noise seeded by the parameters, so the same parameters give the same
 * draws; adding or reordering draws changes the sound for a given seed. The effects have their
 * edges faded, while the music loop is left unfaded because its notes already reach silence at the
 * join.
 */
#include "engine/audio/Synth.h"

#include <algorithm>
#include <cmath>
#include <memory>

namespace Engine::Synth {

namespace {
constexpr double kTwoPi = 6.283185307179586;
constexpr double kRate = kSampleRate;

// splitmix64: small, fast and the same everywhere, unlike the standard distributions.
class Noise {
public:
    explicit Noise(std::uint64_t seed) : state_(seed) {}
    std::uint64_t Next() {
        std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    // Uniform in [0, 1).
    double Unit() { return static_cast<double>(Next() >> 11) * (1.0 / 9007199254740992.0); }
    // Uniform in [-1, 1).
    double Signed() { return Unit() * 2.0 - 1.0; }

private:
    std::uint64_t state_;
};

// Rounds to the nearest sample; zero or negative time gives 0, which leads to an empty clip rather
// than a huge size.
std::size_t SampleCount(double seconds) { return seconds > 0.0 ? static_cast<std::size_t>(std::lround(seconds * kRate)) : 0; }

// Equal temperament around note 69 at 440 Hz: 12 notes up doubles it, so 81 is 880 Hz and 57 is
// 220 Hz.
double Midi(double note) { return 440.0 * std::pow(2.0, (note - 69.0) / 12.0); }

// Edges faded, the peak brought to `gain`, then 16-bit.
AudioClipPtr Finish(std::vector<double>& buf, float gain, std::string name, bool fadeEdges = true) {
    if (fadeEdges) {
        // 3 ms at each end, but at most half the buffer, so the two fades never overlap in a very
        // short sound. The first and last samples become 0, which avoids a click.
        const std::size_t edge = std::min<std::size_t>(SampleCount(0.003), buf.size() / 2);
        for (std::size_t i = 0; i < edge; ++i) {
            const double w = static_cast<double>(i) / static_cast<double>(edge);
            buf[i] *= w;
            buf[buf.size() - 1 - i] *= w;
        }
    }
    // Measured after the fades, so the peak that is scaled is the one that will be heard.
    double peak = 0.0;
    for (double s : buf) peak = std::max(peak, std::fabs(s));
    const double g = std::clamp(static_cast<double>(gain), 0.0, 1.0);
    // A peak of 2.5 with gain 0.5 gives a scale of 0.2. A silent buffer gets 0 instead of a
    // division by zero.
    const double scale = peak > 0.0 ? g / peak : 0.0;
    auto clip = std::make_shared<AudioClip>();
    clip->name = std::move(name);
    clip->sampleRate = kSampleRate;
    clip->samples.resize(buf.size());
    for (std::size_t i = 0; i < buf.size(); ++i) {
        const double v = std::clamp(buf[i] * scale, -1.0, 1.0);
        clip->samples[i] = static_cast<std::int16_t>(std::lround(v * 32767.0));
    }
    return clip;
}

// A plucked note into `buf` from sample `start` for `dur` seconds: quick attack, exponential
// decay, and a short release that reaches zero at the note's end.
void Pluck(std::vector<double>& buf, std::size_t start, double dur, double freq, double amp, double decay, double bright) {
    // Cut at the buffer's end; a start beyond it gives no samples. Notes are added to what is
    // there, so they can overlap.
    const std::size_t n = std::min(SampleCount(dur), buf.size() > start ? buf.size() - start : 0);
    const double release = std::min(0.02, dur * 0.25);
    for (std::size_t i = 0; i < n; ++i) {
        const double t = static_cast<double>(i) / kRate;
        // Rises over 4 ms, then decays. The release below takes 20 ms, or a quarter of a shorter
        // note: a note of 0.04 seconds fades over its last 0.01.
        double env = std::min(1.0, t / 0.004) * std::exp(-t * decay);
        env *= std::clamp((dur - t) / release, 0.0, 1.0);
        const double ph = kTwoPi * freq * t;
        // The overtones decay again on top of env, the second harmonic at twice the rate and the
        // third at three times, so the note starts bright and mellows.
        buf[start + i] += amp * env * (std::sin(ph) + bright * 0.5 * std::sin(2.0 * ph) * std::exp(-t * decay) +
                                       bright * 0.25 * std::sin(3.0 * ph) * std::exp(-2.0 * t * decay));
    }
}
}  // namespace

AudioClipPtr Make(const Click& p, std::string name) {
    std::vector<double> buf(SampleCount(p.length));
    Noise rnd(p.seed);
    // exp(-6.9) is about 0.001, so the click has died to a thousandth of its start by its end
    // whatever its length.
    const double decay = 6.9 / std::max(0.001, static_cast<double>(p.length));
    const double mix = std::clamp(static_cast<double>(p.noise), 0.0, 1.0);
    for (std::size_t i = 0; i < buf.size(); ++i) {
        const double t = static_cast<double>(i) / kRate;
        const double tone = std::sin(kTwoPi * p.pitch * t) + 0.4 * std::sin(kTwoPi * p.pitch * 1.51 * t);
        buf[i] = std::exp(-t * decay) * ((1.0 - mix) * tone + mix * rnd.Signed());
    }
    return Finish(buf, p.gain, std::move(name));
}

AudioClipPtr Make(const Knock& p, std::string name) {
    std::vector<double> buf(SampleCount(p.length));
    Noise rnd(p.seed);
    // Wooden bodies ring at inharmonic overtones that die faster than the fundamental.
    constexpr double ratios[] = {1.0, 2.41, 3.87};
    constexpr double amps[] = {1.0, 0.45, 0.2};
    double phase[3] = {0.0, 0.0, 0.0};
    double lowpass = 0.0;
    for (std::size_t i = 0; i < buf.size(); ++i) {
        const double t = static_cast<double>(i) / kRate;
        // Starts at pitch * (1 - pitchDrop) and settles at pitch: 200 Hz with a pitchDrop of 0.25
        // begins at 150 Hz and climbs.
        const double f = p.pitch * (1.0 - p.pitchDrop * std::exp(-t * 60.0));
        double body = 0.0;
        for (int k = 0; k < 3; ++k) {
            // The phase is summed step by step because f changes; computing it as f * t would bend
            // the pitch wrongly.
            phase[k] += kTwoPi * f * ratios[k] / kRate;
            body += amps[k] * std::sin(phase[k]) * std::exp(-t * p.damping * (1.0 + k));
        }
        // A one-pole low-pass: each sample moves 35% of the way to the new noise value, which
        // dulls the hit.
        lowpass += 0.35 * (rnd.Signed() - lowpass);
        const double hit = p.noise * lowpass * std::exp(-t * 180.0) * 2.0;
        buf[i] = body + hit;
    }
    return Finish(buf, p.gain, std::move(name));
}

AudioClipPtr Make(const Chime& p, std::string name) {
    std::vector<double> buf(SampleCount(p.length));
    Noise rnd(p.seed);
    // Bell partials: near-harmonic low ones, stretched high ones.
    constexpr double ratios[] = {1.0, 2.0, 3.0, 4.16, 5.43};
    constexpr double amps[] = {1.0, 0.6, 0.4, 0.25, 0.15};
    const double bright = std::clamp(static_cast<double>(p.brightness), 0.0, 1.0);
    for (std::size_t k = 0; k < p.notes.size(); ++k) {
        const std::size_t start = SampleCount(p.noteGap * static_cast<double>(k));
        // Notes start in order, so once one falls past the end the rest do as well.
        if (start >= buf.size()) break;
        // Notes are semitones above pitch: 12 doubles the frequency. Each one rings on to the end
        // of the buffer under the later ones.
        const double f = p.pitch * std::pow(2.0, p.notes[k] / 12.0);
        // A slight random detune per note keeps repeated chimes from sounding mechanical.
        const double detune = 1.0 + 0.002 * rnd.Signed();
        for (std::size_t i = start; i < buf.size(); ++i) {
            const double t = static_cast<double>(i - start) / kRate;
            const double attack = std::min(1.0, t / 0.003);
            double s = 0.0;
            for (int j = 0; j < 5; ++j) {
                const double a = j == 0 ? 1.0 : amps[j] * bright;
                // Partials near or above half the sample rate would fold back as false lower
                // tones, so they are left out.
                if (f * ratios[j] >= kRate * 0.45) continue;
                s += a * std::sin(kTwoPi * f * ratios[j] * detune * t) * std::exp(-t * p.decay * (1.0 + 0.6 * j));
            }
            buf[i] += attack * s;
        }
    }
    return Finish(buf, p.gain, std::move(name));
}

AudioClipPtr Make(const Swoosh& p, std::string name) {
    std::vector<double> buf(SampleCount(p.length));
    Noise rnd(p.seed);
    double low = 0.0, band = 0.0;
    const double len = std::max(0.001, static_cast<double>(p.length));
    for (std::size_t i = 0; i < buf.size(); ++i) {
        const double t = static_cast<double>(i) / kRate;
        const double arc = std::sin(3.141592653589793 * std::min(1.0, t / len));
        // The arc goes from 0 to 1 and back, so the band sweeps up and down again. With lowHz 400
        // and highHz 2000, a quarter of the way in the arc is 0.707, the centre about 1531 Hz and
        // the loudness factor 0.5.
        const double fc = std::clamp(p.lowHz + (p.highHz - p.lowHz) * arc, 20.0, kRate / 8.0);
        // Chamberlin state-variable filter, stable well below a sixth of the rate.
        const double f = 2.0 * std::sin(3.141592653589793 * fc / kRate);
        // The order matters: high uses the previous low and band, then low uses the new band. The
        // 0.7 damps the resonance.
        const double high = rnd.Signed() - low - 0.7 * band;
        band += f * high;
        low += f * band;
        buf[i] = band * arc * arc;
    }
    return Finish(buf, p.gain, std::move(name));
}

AudioClipPtr Make(const CoinRattle& p, std::string name) {
    std::vector<double> buf(SampleCount(p.length));
    Noise rnd(p.seed);
    constexpr double ratios[] = {1.0, 2.76, 5.40};
    const double ping = 0.08;
    // The last possible start leaves a coin 0.08 seconds to ring, by which time it has decayed to
    // about 3%.
    const double latest = std::max(0.0, static_cast<double>(p.length) - ping);
    for (int c = 0; c < p.coins; ++c) {
        // Three draws per coin, all before its loop, so raising the coin count adds coins without
        // changing the earlier ones.
        const std::size_t start = SampleCount(rnd.Unit() * latest);
        const double f = p.pitch * (1.0 + p.spread * rnd.Signed());
        const double amp = 0.5 + 0.5 * rnd.Unit();
        for (std::size_t i = start; i < buf.size(); ++i) {
            const double t = static_cast<double>(i - start) / kRate;
            // At 0.24 seconds exp(-10.8) is about 0.00002, so the rest would be inaudible work.
            if (t > ping * 3.0) break;
            double s = 0.0;
            for (int j = 0; j < 3; ++j) {
                if (f * ratios[j] < kRate * 0.45) s += std::sin(kTwoPi * f * ratios[j] * t) / (1.0 + j);
            }
            buf[i] += amp * std::min(1.0, t / 0.001) * std::exp(-t * 45.0) * s;
        }
    }
    return Finish(buf, p.gain, std::move(name));
}

double LoopLength(const MusicLoop& p) {
    if (p.bpm <= 0.0f || p.bars <= 0 || p.beatsPerBar <= 0) return 0.0;
    // 120 bpm, 4 beats and 8 bars give 0.5 * 4 * 8 = 16 seconds.
    return 60.0 / p.bpm * p.beatsPerBar * p.bars;
}

AudioClipPtr Make(const MusicLoop& p, std::string name) {
    std::vector<double> buf(SampleCount(LoopLength(p)));
    // Returns before the division by bpm below, which may be zero here.
    if (buf.empty()) return Finish(buf, p.gain, std::move(name), false);
    Noise rnd(p.seed);
    const double beat = 60.0 / p.bpm;
    const double bar = beat * p.beatsPerBar;
    const int third = p.minor ? 3 : 4;
    for (int b = 0; b < p.bars; ++b) {
        // The progression repeats when there are more bars than entries. Root 57 with an entry of
        // 5 and minor set gives the chord 62, 65, 69.
        const int chordRoot = p.rootNote + (p.progression.empty() ? 0 : p.progression[b % p.progression.size()]);
        const int chord[3] = {chordRoot, chordRoot + third, chordRoot + 7};
        // Taken from the bar number rather than summed, so rounding does not build up; the next
        // line trims a bar that would run past the end.
        const std::size_t barStart = SampleCount(bar * b);
        const std::size_t barLen = std::min(SampleCount(bar), buf.size() - barStart);
        // Pad: soft sines that swell in and are gone by the bar's end.
        for (int v = 0; v < 3; ++v) {
            const double f = Midi(chord[v]);
            for (std::size_t i = 0; i < barLen; ++i) {
                const double t = static_cast<double>(i) / kRate;
                // A 2 second bar swells for 0.3 seconds and fades over its last 0.4.
                const double env = std::min(1.0, t / (bar * 0.15)) * std::clamp((bar - t) / (bar * 0.2), 0.0, 1.0);
                buf[barStart + i] += 0.12 * env * (std::sin(kTwoPi * f * t) + 0.2 * std::sin(kTwoPi * 2.0 * f * t));
            }
        }
        for (int k = 0; k < p.beatsPerBar; ++k) {
            const std::size_t at = barStart + SampleCount(beat * k);
            // Bass on every other beat, an octave below the root. At 0.95 of a beat it is silent
            // before the next beat starts.
            if (k % 2 == 0) Pluck(buf, at, beat * 0.95, Midi(chordRoot - 12), 0.45, 4.0, 0.6);
            // Melody in eighths: a chord tone an octave up, or a rest.
            for (int e = 0; e < 2; ++e) {
                // A rest takes one draw and a note two, so changing this chance shifts the whole
                // melody after it.
                if (rnd.Unit() < 0.3) continue;
                const int note = chord[rnd.Next() % 3] + 12;
                Pluck(buf, at + SampleCount(beat * 0.5 * e), beat * 0.5 * 0.95, Midi(note), 0.3, 6.0, 0.8);
            }
        }
    }
    // Fading the edges would put a dip at the join on each repeat.
    return Finish(buf, p.gain, std::move(name), false);
}

}  // namespace Engine::Synth
