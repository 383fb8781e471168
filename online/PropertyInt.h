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

// An enumeration's property of a set: `fallback` unless it holds a whole number from 0 to `last`.
template <class E>
E PropertyEnum(const Platform::Rooms::RoomProperties& properties, const std::string& key, E last, E fallback) {
    const int value = PropertyInt(properties, key, -1);
    if (value < 0 || value > static_cast<int>(last)) return fallback;
    return static_cast<E>(value);
}

// A text property of a set; none when missing or of another type.
inline std::optional<std::string> PropertyText(const Platform::Rooms::RoomProperties& properties, const std::string& key) {
    const auto it = properties.find(key);
    if (it == properties.end()) return std::nullopt;
    if (const auto* value = std::get_if<std::string>(&it->second)) return *value;
    return std::nullopt;
}

}  // namespace Kovra::Verivi
