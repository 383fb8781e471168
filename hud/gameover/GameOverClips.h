#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/Animation.h"

namespace Kovra::Verivi {

// The game-over screen's authored clips: the show and its key-frame events, its resting state and
// the rematch's leaving animation. Read from the assets; a missing or unreadable asset, track or
// event is logged, and a screen without clips still works (its back button then opens at once).
struct GameOverClips {
    static constexpr std::string_view ASSET_PATH = "ui/gameover/game_over_clips.json";
    static constexpr const char* IDLE_STATE = "Game Over Idle";

    std::string mainAnimationName;
    std::vector<Engine::ClipPtr> clips;

    static GameOverClips Load();
    // The clip of that name; none when the asset lacks it.
    Engine::ClipPtr Find(std::string_view name) const;
};

}  // namespace Kovra::Verivi
