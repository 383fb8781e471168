#pragma once

#include <functional>
#include <string_view>

namespace Kovra::Verivi {

// The board's sounds and vibration, by sound name. The sound and vibration managers plug in here
// when the scene is built; without them a call is dropped.
class BoardSounds {
public:
    static inline std::function<void(std::string_view)> onPlaySound;
    static inline std::function<void(int)> onVibrate;

    static void PlaySound(std::string_view soundName) {
        if (onPlaySound) onPlaySound(soundName);
    }
    static void Vibrate(int milliseconds) {
        if (onVibrate) onVibrate(milliseconds);
    }
};

}  // namespace Kovra::Verivi
