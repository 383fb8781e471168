/*
 * Loads the panel look from its asset and repairs it before anyone uses it. A failed read gives
 * the built-in look as a whole; after a good read each list, curve and gradient is checked by
 * itself, so one bad entry costs only that entry. The panel builder indexes the lists directly and
 * relies on these checks.
 */
#include "hud/TeamPanelLook.h"

#include "core/AssetLocator.h"
#include "core/Logger.h"
#include "engine/json/JsonUtility.h"
#include "menus/anim/AnimationLibrary.h"

namespace Kovra::Verivi {

namespace {

// A list of the wrong length is replaced whole, not padded or cut: three numbers for a colour
// bring back all four built-in ones.
void CheckParts(const char* field, std::vector<float>& parts, const std::vector<float>& builtIn, std::size_t count) {
    if (parts.size() == count) return;
    Logger::LogError(std::string("Side panels: ") + field + " needs " + std::to_string(count) + " numbers, has " +
                     std::to_string(parts.size()));
    parts = builtIn;
}

}  // namespace

TeamPanelLook TeamPanelLook::Load() {
    const TeamPanelLook builtIn;
    const auto text = AssetLocator::ReadText(ASSET_PATH);
    auto read = text ? Engine::JsonUtility::FromJson<TeamPanelLook>(*text) : std::nullopt;
    if (!read) {
        Logger::LogError(std::string("Side panels: ") + std::string(ASSET_PATH) + " holds no panel look");
        return builtIn;
    }
    TeamPanelLook look = *read;
    CheckParts("background", look.background, builtIn.background, 4);
    CheckParts("borderActive", look.borderActive, builtIn.borderActive, 4);
    CheckParts("borderDeactive", look.borderDeactive, builtIn.borderDeactive, 4);
    CheckParts("glow", look.glow, builtIn.glow, 4);
    CheckParts("nameColour", look.nameColour, builtIn.nameColour, 4);
    CheckParts("countColour", look.countColour, builtIn.countColour, 4);
    CheckParts("pulseSize", look.pulseSize, builtIn.pulseSize, 3);
    CheckParts("glowRotation", look.glowRotation, builtIn.glowRotation, 2);
    // Both curves fall back to the built-in pulse curve, which is also the ring's built-in choice.
    for (std::string* curve : {&look.ringBlinkCurve, &look.pulseCurve}) {
        if (AnimationLibrary::HasCurve(*curve)) continue;
        Logger::LogError("Side panels: no curve named " + *curve);
        *curve = builtIn.pulseCurve;
    }
    if (!AnimationLibrary::HasGradient(look.profileGlowGradient)) {
        Logger::LogError("Side panels: no gradient named " + look.profileGlowGradient);
        look.profileGlowGradient = builtIn.profileGlowGradient;
    }
    return look;
}

Engine::Color TeamPanelLook::ColourOf(const std::vector<float>& parts) {
    // Too short a list gives white instead of reading past its end.
    if (parts.size() < 4) return Engine::Color::white();
    return {parts[0], parts[1], parts[2], parts[3]};
}

}  // namespace Kovra::Verivi
