/*
 * Records device calls in public fields, and on the desktop also carries some of them out through
 * SDL. The desktop overrides that change something call the headless version first, so the record
 * is kept even when SDL then fails. SDL's clipboard is used only while its video subsystem runs;
 * otherwise the recorded text stands in for it.
 */
#include "engine/glue/HeadlessDevice.h"

#include <SDL.h>

#include <fstream>
#include <functional>
#include <sstream>

#include "engine/log/Debug.h"
#include "engine/prefs/PlayerPrefs.h"

namespace Engine {

bool HeadlessDevice::OpenURL(const std::string& url) {
    openedUrls.push_back(url);
    Debug::Log("Open URL: " + url);
    return true;
}

void HeadlessDevice::Share(const std::string& subject, const std::string& text, const std::string& link,
                           std::function<void(ShareOutcome)> done) {
    shares.push_back({subject, text, link});
    // Text "Hi" with link "L" becomes "Hi L"; an empty link leaves no trailing space.
    const std::string shared = link.empty() ? text : text + " " + link;
    // This call is virtual, so on a DesktopDevice a share reaches the system clipboard too.
    SetClipboardText(shared);
    Debug::Log("Share: " + subject + " | " + shared);
    // The callback runs before Share returns, so the caller must be ready for it by then.
    if (done) done(shareOutcome);
}

void HeadlessDevice::Vibrate(int milliseconds) {
    vibrations.push_back(milliseconds);
    Debug::Log("Vibrate " + std::to_string(milliseconds) + " ms");
}

void HeadlessDevice::CancelVibration() {
    ++cancels;
    Debug::Log("Vibrate cancel");
}

void DesktopDevice::SetClipboardText(const std::string& text) {
    HeadlessDevice::SetClipboardText(text);
    if (SDL_WasInit(SDL_INIT_VIDEO) != 0) SDL_SetClipboardText(text.c_str());
}

std::string DesktopDevice::GetClipboardText() {
    if (SDL_WasInit(SDL_INIT_VIDEO) == 0) return HeadlessDevice::GetClipboardText();
    char* t = SDL_GetClipboardText();
    std::string out = t != nullptr ? t : "";
    // SDL allocated this text, so it is copied out first and then released with SDL's own free,
    // which accepts null.
    SDL_free(t);
    return out;
}

bool DesktopDevice::OpenURL(const std::string& url) {
    HeadlessDevice::OpenURL(url);
    if (SDL_OpenURL(url.c_str()) != 0) {
        Debug::LogError(std::string("Could not open the link: ") + SDL_GetError());
        return false;
    }
    return true;
}

void DesktopDevice::SetKeepScreenOn(bool on) {
    HeadlessDevice::SetKeepScreenOn(on);
    if (on) {
        SDL_DisableScreenSaver();
    } else {
        SDL_EnableScreenSaver();
    }
}

std::string DesktopDevice::DeviceUniqueIdentifier() {
    // The machine id is stable across runs and never leaves the device unhashed.
    std::ifstream in("/etc/machine-id");
    std::string machine;
    if (in && std::getline(in, machine) && !machine.empty()) {
        std::ostringstream hex;
        // The prefix is part of the hashed text; changing it would change the identifier of every
        // machine that has a machine id.
        hex << std::hex << std::hash<std::string>{}("verivi:" + machine);
        return hex.str();
    }
    // Without a readable machine id, an identifier is made once from the performance counter and
    // stored, so later calls return the same one.
    const char* key = "DeviceUniqueIdentifier";
    if (!PlayerPrefs::HasKey(key)) {
        std::ostringstream hex;
        hex << std::hex << std::hash<std::string>{}(std::to_string(SDL_GetPerformanceCounter()));
        PlayerPrefs::SetString(key, hex.str());
    }
    return PlayerPrefs::GetString(key);
}

}  // namespace Engine
