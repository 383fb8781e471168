#pragma once

#include "core/SoundManager.h"
#include "core/SoundType.h"

namespace Kovra::Verivi {

// The menus' button clicks, played through the run's sound manager when there is one.
inline void PlayButtonSound(SoundType sound = SoundType::S_UI_BUTTON_DEFAULT) {
    if (SoundManager* manager = SoundManager::Instance.get()) manager->PlaySound(sound);
}

}  // namespace Kovra::Verivi
