#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "platform/rooms/wire/RoomValue.h"

namespace Platform::Rooms {

// Reads one message written by WireWriter. Any read past the end, text over its limit or an
// unknown value tag marks the reader failed; later reads then return empty values, so a handler
// reads every field and checks Ok() (and AtEnd()) once.
class WireReader {
public:
    explicit WireReader(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}

    std::uint8_t U8();
    bool Bool() { return U8() != 0; }
    std::int16_t I16();
    std::int32_t I32();
    float F32();
    std::string Text(std::size_t maxBytes);
    RoomValue Value();
    RoomProperties Properties(std::size_t maxCount);
    std::vector<RoomValue> Values(std::size_t maxCount);

    bool Ok() const { return ok_; }
    // Every byte was read: a message with trailing bytes is malformed.
    bool AtEnd() const { return ok_ && pos_ == bytes_.size(); }

private:
    bool Take(std::size_t n);

    std::span<const std::uint8_t> bytes_;
    std::size_t pos_ = 0;
    bool ok_ = true;
};

}  // namespace Platform::Rooms
