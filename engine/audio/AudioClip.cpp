/*
 * Lays a clip out as a complete WAVE file in memory: 44 header bytes, then the samples. The
 * helpers write at a cursor and return it moved on, so the order of the calls is the layout of the
 * file.
 */
#include "engine/audio/AudioClip.h"

#include <cstring>

namespace Engine {

namespace {
// WAVE fields are little-endian whatever the host is.
std::uint8_t* Put16(std::uint8_t* p, std::uint32_t v) {
    p[0] = static_cast<std::uint8_t>(v & 0xffu);
    p[1] = static_cast<std::uint8_t>((v >> 8) & 0xffu);
    return p + 2;
}
std::uint8_t* Put32(std::uint8_t* p, std::uint32_t v) { return Put16(Put16(p, v & 0xffffu), v >> 16); }
std::uint8_t* PutTag(std::uint8_t* p, const char* tag) {
    std::memcpy(p, tag, 4);
    return p + 4;
}
}  // namespace

std::vector<std::uint8_t> EncodeWav(const AudioClip& clip) {
    const auto dataBytes = static_cast<std::uint32_t>(clip.samples.size() * 2);
    const auto rate = static_cast<std::uint32_t>(clip.sampleRate);
    std::vector<std::uint8_t> out(44 + static_cast<std::size_t>(dataBytes));
    std::uint8_t* p = out.data();
    p = PutTag(p, "RIFF");
    // The RIFF size leaves out its own tag and size field, 8 of the 44 header bytes: 100 samples
    // give 200 data bytes, 236 here and 244 in all.
    p = Put32(p, 36 + dataBytes);
    p = PutTag(p, "WAVE");
    p = PutTag(p, "fmt ");
    p = Put32(p, 16);
    p = Put16(p, 1);  // integer PCM
    p = Put16(p, 1);  // mono
    p = Put32(p, rate);
    p = Put32(p, rate * 2);
    p = Put16(p, 2);
    p = Put16(p, 16);
    p = PutTag(p, "data");
    p = Put32(p, dataBytes);
    for (std::int16_t s : clip.samples) p = Put16(p, static_cast<std::uint16_t>(s));
    return out;
}

}  // namespace Engine
