#pragma once

#include <string>
#include <vector>

#include "engine/render/Sprite.h"

namespace Kovra::Verivi {

// One invented online opponent: a face and the names it may go by. Its place in the avatar table
// is the opponent's avatar id.
struct FakeAvatarData {
    Engine::SpritePtr avatarSprite;
    std::vector<std::string> fakeNames;
};

}  // namespace Kovra::Verivi
