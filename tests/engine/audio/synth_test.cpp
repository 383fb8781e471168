/*
 * Checks the synthesised sounds by measuring their samples, without playing them. A table of
 * makers, one for each kind of sound, feeds two parameterised tests: one for repeatability by
 * seed, one for name, length, peak, loudness and quiet ends. Separate tests cover how parameters
 * change the result and whether the WAV encoding survives a round trip through SDL's own loader.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include <cmath>
#include <cstdlib>
#include <functional>

#include "engine/audio/AudioClip.h"
#include "engine/audio/Synth.h"

using namespace Engine;

namespace {

// The expected values belong to the maker in the same row: name must equal the clip's name, and
// gain is the peak as a fraction of full scale.
struct SynthCase {
    const char* name;
    std::function<AudioClipPtr(std::uint64_t seed)> make;
    double seconds;
    float gain;
    bool seamless;  // a loop: both ends meet at silence
};

// Loudness as a fraction of full scale, 0 to about 1. The clip must have samples, as the sum is
// divided by their count.
double Rms(const AudioClip& c) {
    double sum = 0.0;
    for (std::int16_t s : c.samples) sum += static_cast<double>(s) * s;
    return std::sqrt(sum / static_cast<double>(c.samples.size())) / 32767.0;
}

int Peak(const AudioClip& c) {
    int peak = 0;
    for (std::int16_t s : c.samples) peak = std::max(peak, std::abs(static_cast<int>(s)));
    return peak;
}

std::vector<SynthCase> Cases() {
    using namespace Synth;
    // Rows that leave length or gain unset, such as click and swoosh, expect the synth's defaults,
    // so changing a default means changing its row. The music row sets its length through tempo:
    // 4.0 s at 120 bpm is 8 beats, or four in each of its 2 bars.
    return {
        {"click", [](std::uint64_t s) { Click p; p.seed = s; return Make(p); }, 0.035, 0.6f, false},
        {"knock", [](std::uint64_t s) { Knock p; p.pitch = 180.0f; p.length = 0.2f; p.seed = s; return Make(p); }, 0.2, 0.8f, false},
        {"chime", [](std::uint64_t s) { Chime p; p.notes = {0, 4, 7, 12}; p.gain = 0.9f; p.seed = s; return Make(p); }, 1.2, 0.9f, false},
        {"swoosh", [](std::uint64_t s) { Swoosh p; p.seed = s; return Make(p); }, 0.35, 0.6f, false},
        {"coins", [](std::uint64_t s) { CoinRattle p; p.coins = 9; p.length = 0.7f; p.seed = s; return Make(p); }, 0.7, 0.6f, false},
        {"music", [](std::uint64_t s) { MusicLoop p; p.bpm = 120.0f; p.bars = 2; p.minor = true; p.seed = s; return Make(p); }, 4.0, 0.5f, true},
    };
}

class SynthClips : public ::testing::TestWithParam<SynthCase> {};

}  // namespace

TEST_P(SynthClips, SameSeedSameSamplesOtherSeedOtherSamples) {
    const SynthCase& c = GetParam();
    const AudioClipPtr a = c.make(7), b = c.make(7), other = c.make(8);
    EXPECT_EQ(a->samples, b->samples);
    EXPECT_NE(a->samples, other->samples);
}

TEST_P(SynthClips, AudibleWithinItsPeakAndAsLongAsAsked) {
    const SynthCase& c = GetParam();
    const AudioClipPtr clip = c.make(3);
    EXPECT_EQ(clip->name, c.name);
    EXPECT_EQ(clip->sampleRate, Synth::kSampleRate);
    EXPECT_EQ(clip->samples.size(), static_cast<std::size_t>(std::lround(c.seconds * Synth::kSampleRate)));
    EXPECT_NEAR(clip->length(), c.seconds, 1e-4);
    // The loudest sample must land on the gain itself, not just below it: 0.6 * 32767 is about
    // 19660, give or take one step.
    EXPECT_NEAR(Peak(*clip), c.gain * 32767.0f, 1.0f);
    EXPECT_GT(Rms(*clip), 0.03 * c.gain);
    // No click at either end: the first and last samples sit near silence.
    const int edge = c.seamless ? 600 : 120;
    EXPECT_LT(std::abs(clip->samples.front()), edge);
    EXPECT_LT(std::abs(clip->samples.back()), edge);
}

INSTANTIATE_TEST_SUITE_P(Makers, SynthClips, ::testing::ValuesIn(Cases()),
                         [](const ::testing::TestParamInfo<SynthCase>& p) { return std::string(p.param.name); });

TEST(Synth, ParametersShapeTheSound) {
    Synth::Knock low, high;
    low.pitch = 150.0f;
    high.pitch = 600.0f;
    // Zero crossings count the pitch: the higher knock crosses far more often in the same length.
    auto crossings = [](const AudioClip& c) {
        int n = 0;
        // Counts sign changes between neighbours, with 0 on the positive side, so a run of silence
        // adds none.
        for (std::size_t i = 1; i < c.samples.size(); ++i) n += (c.samples[i - 1] < 0) != (c.samples[i] < 0) ? 1 : 0;
        return n;
    };
    // Noise would add crossings of its own and blur the count. Without it the pitches differ by a
    // factor of 4, and the check asks for more than 3.
    low.noise = high.noise = 0.0f;
    EXPECT_GT(crossings(*Synth::Make(high)), 3 * crossings(*Synth::Make(low)));

    Synth::MusicLoop m;
    m.bpm = 90.0f;
    m.bars = 3;
    m.beatsPerBar = 3;
    // 3 bars of 3 beats are 9 beats, and at 90 bpm each lasts 60 / 90 s, which makes 6 s.
    EXPECT_DOUBLE_EQ(Synth::LoopLength(m), 6.0);
    EXPECT_EQ(Synth::Make(m)->samples.size(), static_cast<std::size_t>(6 * Synth::kSampleRate));
    // A tempo of 0 has no usable beat length; the maker must answer with an empty clip.
    m.bpm = 0.0f;
    EXPECT_TRUE(Synth::Make(m)->samples.empty());
}

TEST(Synth, WavImageDecodesToTheSameSamples) {
    Synth::Chime p;
    p.length = 0.25f;
    const AudioClipPtr clip = Synth::Make(p);
    const std::vector<std::uint8_t> wav = EncodeWav(*clip);
    // 44 bytes of header, then two bytes for each mono sample.
    ASSERT_EQ(wav.size(), 44 + clip->samples.size() * 2);
    SDL_AudioSpec spec;
    Uint8* buf = nullptr;
    Uint32 len = 0;
    // SDL reads straight from wav's memory, so the vector must live through this call. The 1 makes
    // SDL close the reader, and the samples come back in a buffer that SDL_FreeWAV has to release.
    ASSERT_NE(SDL_LoadWAV_RW(SDL_RWFromConstMem(wav.data(), static_cast<int>(wav.size())), 1, &spec, &buf, &len), nullptr)
        << SDL_GetError();
    EXPECT_EQ(spec.freq, clip->sampleRate);
    EXPECT_EQ(spec.channels, 1);
    EXPECT_EQ(spec.format, AUDIO_S16LSB);
    // Stops the test on a wrong length, because the loop below reads two bytes per expected
    // sample.
    ASSERT_EQ(len, clip->samples.size() * 2);
    std::vector<std::int16_t> decoded(clip->samples.size());
    for (std::size_t i = 0; i < decoded.size(); ++i) {
        // Joins low byte first, as the format says, whatever the host's byte order. Bytes 0x18
        // 0xFC become 0xFC18, which is -1000 as a signed 16-bit value.
        decoded[i] = static_cast<std::int16_t>(buf[2 * i] | (buf[2 * i + 1] << 8));
    }
    SDL_FreeWAV(buf);
    EXPECT_EQ(decoded, clip->samples);
}
