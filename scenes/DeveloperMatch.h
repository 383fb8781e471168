#pragma once

#include <string_view>

namespace Scenes {

// Starts a two-player match on one phone of the named variant ("black-and-white", "disc-pool",
// "free-style", "cricket", "cricket-style") through the scene flow's launches, making the shared
// objects first. For developer builds, while the menus that start matches are missing. Returns
// false, starting nothing, for another name.
bool StartDeveloperMatch(std::string_view variant);

}  // namespace Scenes
