#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Color.h"

namespace Kovra::Verivi {

// The authored look of the side panels: their colours, the animations' curves and speeds, and how
// long the goal of the match stays up. Read from the assets when the match screen is built.
struct TeamPanelLook {
    static constexpr std::string_view ASSET_PATH = "ui/hud/team_panel.json";

    std::vector<float> background{0.16f, 0.11f, 0.07f, 0.94f};
    std::vector<float> borderActive{0.96f, 0.58f, 0.16f, 1.0f};
    std::vector<float> borderDeactive{0.32f, 0.22f, 0.13f, 1.0f};
    std::vector<float> glow{1.0f, 0.82f, 0.4f, 1.0f};
    std::vector<float> nameColour{1, 1, 1, 1};
    std::vector<float> countColour{1.0f, 0.9f, 0.5f, 1.0f};
    std::string ringBlinkCurve = "pulse";
    std::string profileGlowGradient = "profileGlow";
    float profileGlowSpeed = 2.0f;
    std::string pulseCurve = "pulse";
    std::vector<float> pulseSize{1.12f, 1.12f, 1.0f};
    float pulseSpeed = 3.0f;
    // The ring's glow angle at an empty and at a full ring, in degrees.
    std::vector<float> glowRotation{0.0f, -360.0f};
    float goalMessageSeconds = 3.0f;

    template <class V>
    void Reflect(V& v) {
        v("background", background);
        v("borderActive", borderActive);
        v("borderDeactive", borderDeactive);
        v("glow", glow);
        v("nameColour", nameColour);
        v("countColour", countColour);
        v("ringBlinkCurve", ringBlinkCurve);
        v("profileGlowGradient", profileGlowGradient);
        v("profileGlowSpeed", profileGlowSpeed);
        v("pulseCurve", pulseCurve);
        v("pulseSize", pulseSize);
        v("pulseSpeed", pulseSpeed);
        v("glowRotation", glowRotation);
        v("goalMessageSeconds", goalMessageSeconds);
    }

    // The authored look; a missing or unreadable file, a colour without four parts or a curve or
    // gradient the animation library lacks is logged, and the built-in value kept for it.
    static TeamPanelLook Load();
    // Four parts 0..1 as a colour.
    static Engine::Color ColourOf(const std::vector<float>& parts);
};

}  // namespace Kovra::Verivi
