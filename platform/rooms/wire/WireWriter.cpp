/*
 * Appends encoded fields to one growing buffer, each method returning the writer so that calls
 * chain. Numbers and length prefixes pass through U8, I16 and I32, which alone fix the byte order.
 * Properties and lists start with a one-byte count, and whatever exceeds a count or a text length
 * is cut so that the prefix still matches what follows.
 */
#include "platform/rooms/wire/WireWriter.h"

#include <algorithm>
#include <bit>

namespace Platform::Rooms {

WireWriter& WireWriter::U8(std::uint8_t v) {
    bytes_.push_back(v);
    return *this;
}

WireWriter& WireWriter::I16(std::int16_t v) {
    const auto u = static_cast<std::uint16_t>(v);
    bytes_.push_back(static_cast<std::uint8_t>(u & 0xFF));
    bytes_.push_back(static_cast<std::uint8_t>(u >> 8));
    return *this;
}

WireWriter& WireWriter::I32(std::int32_t v) {
    const auto u = static_cast<std::uint32_t>(v);
    for (int shift = 0; shift < 32; shift += 8) bytes_.push_back(static_cast<std::uint8_t>(u >> shift));
    return *this;
}

WireWriter& WireWriter::F32(float v) { return I32(std::bit_cast<std::int32_t>(v)); }

// Text longer than a 16-bit length is cut; every limit of the service is far below it.
WireWriter& WireWriter::Text(std::string_view v) {
    const std::size_t n = std::min<std::size_t>(v.size(), 0xFFFF);
    I16(static_cast<std::int16_t>(static_cast<std::uint16_t>(n)));
    bytes_.insert(bytes_.end(), v.begin(), v.begin() + static_cast<std::ptrdiff_t>(n));
    return *this;
}

WireWriter& WireWriter::Value(const RoomValue& v) {
    // The variant index is the wire tag: 0 for int, 1 for float, 2 for text, as
    // WireReader::Value() expects. Reordering the alternatives of RoomValue would change the
    // format.
    U8(static_cast<std::uint8_t>(v.index()));
    if (const auto* i = std::get_if<std::int32_t>(&v)) return I32(*i);
    if (const auto* f = std::get_if<float>(&v)) return F32(*f);
    return Text(std::get<std::string>(v));
}

WireWriter& WireWriter::Properties(const RoomProperties& props) {
    U8(static_cast<std::uint8_t>(std::min<std::size_t>(props.size(), 0xFF)));
    std::size_t written = 0;
    for (const auto& [key, value] : props) {
        // Keeps the entries in step with the count byte: of 300 properties, the first 255 in key
        // order are written.
        if (written++ == 0xFF) break;
        Text(key);
        Value(value);
    }
    return *this;
}

WireWriter& WireWriter::Values(const std::vector<RoomValue>& values) {
    const std::size_t n = std::min<std::size_t>(values.size(), 0xFF);
    U8(static_cast<std::uint8_t>(n));
    for (std::size_t i = 0; i < n; ++i) Value(values[i]);
    return *this;
}

}  // namespace Platform::Rooms
