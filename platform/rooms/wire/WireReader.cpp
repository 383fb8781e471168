/*
 * Decodes fields from a borrowed byte span, with pos_ as the cursor and ok_ as a failure flag that
 * is never set back to true. Take() checks that enough bytes remain but leaves the cursor alone;
 * the reads advance it only after the check passes. Properties and lists are built from the
 * smaller reads, so one bad field ends their loop and empties the whole result.
 */
#include "platform/rooms/wire/WireReader.h"

#include <bit>

#include "platform/rooms/wire/WireLimits.h"

namespace Platform::Rooms {

bool WireReader::Take(std::size_t n) {
    // pos_ never passes the end, so the subtraction cannot wrap, whereas pos_ + n could for a huge
    // n.
    if (!ok_ || bytes_.size() - pos_ < n) {
        ok_ = false;
        return false;
    }
    return true;
}

std::uint8_t WireReader::U8() {
    if (!Take(1)) return 0;
    return bytes_[pos_++];
}

std::int16_t WireReader::I16() {
    if (!Take(2)) return 0;
    const auto u = static_cast<std::uint16_t>(bytes_[pos_] | (bytes_[pos_ + 1] << 8));
    pos_ += 2;
    return static_cast<std::int16_t>(u);
}

std::int32_t WireReader::I32() {
    if (!Take(4)) return 0;
    std::uint32_t u = 0;
    for (int i = 0; i < 4; ++i) u |= static_cast<std::uint32_t>(bytes_[pos_ + i]) << (8 * i);
    pos_ += 4;
    return static_cast<std::int32_t>(u);
}

float WireReader::F32() { return std::bit_cast<float>(I32()); }

std::string WireReader::Text(std::size_t maxBytes) {
    // Going through uint16_t keeps long lengths positive: the bytes FF FF are -1 as an I16 but
    // 65535 here.
    const std::size_t n = static_cast<std::uint16_t>(I16());
    if (n > maxBytes) ok_ = false;
    if (!Take(n)) return {};
    std::string text(reinterpret_cast<const char*>(bytes_.data() + pos_), n);
    pos_ += n;
    return text;
}

RoomValue WireReader::Value() {
    switch (U8()) {
        case 0: return I32();
        case 1: return F32();
        case 2: return Text(WireLimits::kMaxTextBytes);
        default: ok_ = false; return std::int32_t{0};
    }
}

RoomProperties WireReader::Properties(std::size_t maxCount) {
    const std::size_t n = U8();
    if (n > maxCount) ok_ = false;
    RoomProperties props;
    for (std::size_t i = 0; ok_ && i < n; ++i) {
        std::string key = Text(WireLimits::kMaxKeyBytes);
        RoomValue value = Value();
        if (key.empty()) ok_ = false;
        // A repeated key keeps its last value. An empty key is stored too, but the failure it sets
        // discards the map below.
        props.insert_or_assign(std::move(key), std::move(value));
    }
    return ok_ ? props : RoomProperties{};
}

std::vector<RoomValue> WireReader::Values(std::size_t maxCount) {
    const std::size_t n = U8();
    if (n > maxCount) ok_ = false;
    std::vector<RoomValue> values;
    for (std::size_t i = 0; ok_ && i < n; ++i) values.push_back(Value());
    return ok_ ? values : std::vector<RoomValue>{};
}

}  // namespace Platform::Rooms
