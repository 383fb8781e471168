#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <variant>

namespace Platform::Rooms {

// A custom property or a remote call's argument: the room service carries ints, floats and text.
using RoomValue = std::variant<std::int32_t, float, std::string>;

// Custom properties of a room or of a player, by key.
using RoomProperties = std::map<std::string, RoomValue>;

}  // namespace Platform::Rooms
