#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Scenes {

// Starts a two-player match on one phone of the rule variant named as `VeriviGame` names it
// ("BLACK_AND_WHITE", "DISC_POOL", "FREE_STYLE", "CRICKET", "CRICKET_STYLE") through the scene
// flow's launches, making the shared objects first. For developer builds, while the menus that
// start matches are missing. Returns why nothing was started: a name outside the five, or a variant
// this program does not carry.
std::optional<std::string> StartDeveloperMatch(std::string_view variantName);

// Why StartDeveloperMatch would refuse the name with this program's built-in variants, before any
// object or window exists; nothing when it would start.
std::optional<std::string> DeveloperMatchRefusal(std::string_view variantName);

}  // namespace Scenes
