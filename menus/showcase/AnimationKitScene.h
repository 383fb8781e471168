#pragma once

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"

namespace Kovra::Verivi::Showcase {

// The developer scene that shows every component of the animation kit at work, each on a card of
// its own, with the two popup animations over them. Developer builds load it by name.
inline constexpr const char* SCENE_NAME = "AnimationKit";
// Out of the range of the game's own scenes.
inline constexpr int BUILD_INDEX = 100;

// Where the popups' parts sit on the 1080 × 1920 canvas (from its centre), for checking a
// screenshot against.
inline constexpr Engine::Vector2 REWARD_BODY_AT{0, 330};
inline constexpr Engine::Vector2 REWARD_BODY_SIZE{640, 400};
inline constexpr float REWARD_BAR_WIDTH = 420.0f;
inline constexpr float REWARD_BAR_Y = 200.0f;
inline constexpr Engine::Color REWARD_BAR_COLOR{0.3f, 0.85f, 0.4f, 1};
inline constexpr Engine::Vector2 PAUSE_PANEL_AT{0, -380};
inline constexpr Engine::Vector2 PAUSE_PANEL_SIZE{860, 330};
inline constexpr Engine::Color PAUSE_PANEL_COLOR{0.08f, 0.4f, 0.45f, 1};
// Seconds after the scene starts by which both popups are fully in.
inline constexpr float POPUPS_SHOWN_AT = 2.0f;

// Builds the scene's objects (the scene builder of SCENE_NAME).
void BuildAnimationKitScene();

}  // namespace Kovra::Verivi::Showcase
