#pragma once

#include "core/SoundManager.h"

namespace Kovra::Verivi {

// The match screen's buttons sound through the game's one sound manager, when there is one.
inline void PlayHudSound(SoundType sound = SoundType::S_UI_BUTTON_DEFAULT) {
    if (SoundManager* manager = SoundManager::Instance.get()) manager->PlaySound(sound);
}

}  // namespace Kovra::Verivi
