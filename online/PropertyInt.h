#pragma once

#include <optional>
#include <string>

#include "platform/rooms/wire/RoomValue.h"

namespace Kovra::Verivi {

// A whole-number property of a set, or `fallback` when the key is missing or holds another type:
// peers write these sets, so a wrong type reads as absent instead of throwing.
inline int PropertyInt(const Platform::Rooms::RoomProperties& properties, const std::string& key, int fallback) {
    const auto it = properties.find(key);
    if (it == properties.end()) return fallback;
    if (const auto* value = std::get_if<std::int32_t>(&it->second)) return *value;
    return fallback;
}

// A text property of a set; none when missing or of another type.
inline std::optional<std::string> PropertyText(const Platform::Rooms::RoomProperties& properties, const std::string& key) {
    const auto it = properties.find(key);
    if (it == properties.end()) return std::nullopt;
    if (const auto* value = std::get_if<std::string>(&it->second)) return *value;
    return std::nullopt;
}

}  // namespace Kovra::Verivi
