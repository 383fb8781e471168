/*
 * Builds a room message in a byte vector that starts with its kind and grows with each chained
 * call; the order of the calls is the order in which the fields must be read.
 */
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/rooms/wire/RoomValue.h"
#include "platform/rooms/wire/WireKind.h"

namespace Platform::Rooms {

// Builds one message: little-endian integers, text with a 16-bit length, tagged values.
class WireWriter {
public:
    explicit WireWriter(WireKind kind) { U8(static_cast<std::uint8_t>(kind)); }

    WireWriter& U8(std::uint8_t v);
    WireWriter& Bool(bool v) { return U8(v ? 1 : 0); }
    WireWriter& I16(std::int16_t v);
    WireWriter& I32(std::int32_t v);
    WireWriter& F32(float v);
    WireWriter& Text(std::string_view v);
    WireWriter& Value(const RoomValue& v);
    WireWriter& Properties(const RoomProperties& props);
    WireWriter& Values(const std::vector<RoomValue>& values);

    // Refers to the writer's own buffer, so it must not outlive the writer.
    const std::vector<std::uint8_t>& Bytes() const { return bytes_; }

private:
    std::vector<std::uint8_t> bytes_;
};

}  // namespace Platform::Rooms
