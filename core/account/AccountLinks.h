#pragma once

#include <functional>
#include <string>

#include "engine/render/Sprite.h"

namespace Kovra::Verivi {

// What the log-in reaches in screens and managers that come with other parts of the game (the
// message box, analytics, the start-up chain, cosmetics, the scene flow and the owners of the
// cloud copy's other records). Each owner sets its entry when it exists; until then an entry does
// nothing, or for a cloud text reads the stored text of its key.
struct AccountLinks {
    // The shared one-button message box; onClose runs when it is closed.
    static inline std::function<void(const std::string& title, const std::string& message, std::function<void()> onClose)>
        showSingleButtonPopup;
    static inline std::function<void()> onGuestLogin;
    static inline std::function<void(const std::string& location)> onFacebookLogin;
    static inline std::function<void()> onFaceBookLogOut;
    // The start-up chain's next pass is a first one; the terms count as accepted.
    static inline std::function<void()> startSessionAgain;
    static inline std::function<void()> acceptTermsAndConditions;
    static inline std::function<void(Engine::SpritePtr)> addFaceBookProfilePic;
    static inline std::function<void()> loadUIScene;

    // The cloud copy's records kept by other managers: the text to upload for each.
    static inline std::function<std::string()> cosmeticsUnlockDataPrefs;
    static inline std::function<std::string()> adPassSystemData;
    static inline std::function<std::string()> hotPlatesSaveData;
    static inline std::function<std::string()> currentDailyTaskData;
    static inline std::function<std::string()> veriviPassDefaultData;
    static inline std::function<std::string()> epicRushDefaultData;
    // `prefsKey` of the common ad pass, set on its object.
    static inline std::string commonAdPassPrefsKey;
};

}  // namespace Kovra::Verivi
