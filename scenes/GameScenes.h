#pragma once

namespace Scenes {

// The build's scene list: "UI" (build index 0, the menus), "Gameplay_2D" (1, every match),
// "Tutorial_Scene" (2) and "Challenge_Scene" (3). Each is assembled in code by its builder.
void RegisterAll();

inline constexpr const char* kUI = "UI";
inline constexpr const char* kGameplay = "Gameplay_2D";
inline constexpr const char* kTutorial = "Tutorial_Scene";
inline constexpr const char* kChallenge = "Challenge_Scene";

}  // namespace Scenes
