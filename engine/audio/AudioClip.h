#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Engine {

// A short sound held in memory: mono 16-bit PCM. Clips are made by code (see Synth.h), never
// loaded from committed files.
struct AudioClip {
    std::string name;
    int sampleRate = 44100;
    std::vector<std::int16_t> samples;

    double length() const { return sampleRate > 0 ? static_cast<double>(samples.size()) / sampleRate : 0.0; }
};

using AudioClipPtr = std::shared_ptr<const AudioClip>;

// The clip as a RIFF WAVE file image, the form SDL2_mixer converts to the device's format.
std::vector<std::uint8_t> EncodeWav(const AudioClip& clip);

}  // namespace Engine
