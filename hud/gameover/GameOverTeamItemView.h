#pragma once

#include <vector>

#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Kovra::Verivi {

// One side's block of the game-over layout, one entry a player slot in each list.
struct GameOverTeamItemView {
    // The side's player ids, in slot order, as the layout was filled.
    std::vector<int> playerIds;
    Engine::Ref<Engine::GameObject> crownObject;
    std::vector<Engine::Ref<Engine::Text>> textPlayerNames;
    std::vector<Engine::Ref<Engine::GameObject>> starObject;
    std::vector<Engine::Ref<Engine::Text>> textPlayerXPLevel;
    std::vector<Engine::Ref<Engine::UI::Image>> imageProfilePic;
    std::vector<Engine::Ref<Engine::UI::Image>> imageProfileFrame;
    std::vector<Engine::Ref<Engine::UI::Image>> imageProfileHalfFrame;
};

}  // namespace Kovra::Verivi
