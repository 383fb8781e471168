#pragma once

#include <cstddef>
#include <sstream>
#include <string>

#include "board/views/GameplayUIManager.h"
#include "engine/render/Texture.h"
#include "hud/TeamPanelView.h"

// Where the match screen's parts sit on the 1080 × 1920 canvas (from its centre, y up) and how a
// screenshot's pixels are read, for the window tests of the match screen.
namespace HudWindow {

inline constexpr float kPanelX[2] = {-275.0f, 275.0f};  // the panels' centres on the canvas
inline constexpr float kPanelY = 830.0f;
inline constexpr float kAvatarX = -165.0f;  // the picture's centre from its panel's
inline constexpr float kRingRadius = 74.0f;

inline std::string Describe(Engine::Color32 c) {
    std::ostringstream s;
    s << "rgb(" << int{c.r} << ", " << int{c.g} << ", " << int{c.b} << ")";
    return s.str();
}
inline int Brightness(Engine::Color32 c) { return (c.r + c.g + c.b) / 3; }

inline Kovra::Verivi::TeamPanelView* Panel(int i) {
    return static_cast<Kovra::Verivi::TeamPanelView*>(
        Kovra::Verivi::GameplayUIManager::Instance->gameplayView->playerTeamViews[static_cast<std::size_t>(i)].get());
}

}  // namespace HudWindow
