#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Scenes {

// Starts a two-player match on one phone of the rule variant named as `VeriviGame` names it
// ("BLACK_AND_WHITE", "DISC_POOL", "FREE_STYLE", "CRICKET", "CRICKET_STYLE"), optionally followed by
// ":ROOM_ID", through the scene flow's launches, making the shared objects and the room records
// first. The match is set up from that room (the table's first room when none is named) as a room
// match is. For developer builds, while the menus that start matches are missing. Returns why
// nothing was started: a name outside the five, a variant this program does not carry, a room the
// table does not hold.
//
// With `computer` the match is against the computer instead: "EASY", "MEDIUM" or "HARD" start a
// plain computer match at that difficulty, "FAKE_ONLINE" one that looks online, set up in the room
// the way the matchmaking screen sets it up (an invented opponent, then the match 4 s later).
std::optional<std::string> StartDeveloperMatch(std::string_view request, std::string_view computer = {});

// Why StartDeveloperMatch would refuse the request with this program's built-in variants, before
// any object or window exists (the room is checked only once the table is loaded); nothing when it
// would start.
std::optional<std::string> DeveloperMatchRefusal(std::string_view request, std::string_view computer = {});

}  // namespace Scenes
