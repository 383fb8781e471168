#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace Engine {

// How a share sheet ended: the result as the sheet names it ("Shared", "NotShared") and the target
// chosen, empty when none.
struct ShareOutcome {
    std::string result;
    std::string target;
};

// The phone features the game reaches through one seam: the desktop backend does them with SDL, the
// headless one records them (the --headless run and tests). Android gets its own backend later.
class DeviceBackend {
public:
    virtual ~DeviceBackend() = default;
    virtual void SetClipboardText(const std::string& text) = 0;
    virtual std::string GetClipboardText() = 0;
    virtual bool OpenURL(const std::string& url) = 0;
    virtual void Share(const std::string& subject, const std::string& text, const std::string& link,
                       std::function<void(ShareOutcome)> done) = 0;
    virtual void Vibrate(int milliseconds) = 0;
    virtual void CancelVibration() = 0;
    virtual void SetKeepScreenOn(bool on) = 0;
    virtual std::string DeviceUniqueIdentifier() = 0;
    virtual std::string PlatformName() = 0;
};

// The game's calls into the device. Every call goes to the current backend; with none installed the
// headless recording one is used.
class Device {
public:
    static DeviceBackend& backend();
    // Replaces the backend (the app at start-up, tests); returns the one before.
    static std::unique_ptr<DeviceBackend> SetBackend(std::unique_ptr<DeviceBackend> backend);

    static void SetClipboardText(const std::string& text) { backend().SetClipboardText(text); }
    static std::string GetClipboardText() { return backend().GetClipboardText(); }
    // Web addresses and mail links only; anything else is refused and logged.
    static bool OpenURL(const std::string& url);
    // The stand-in for the phone's share sheet: the text and link go to the clipboard and the log, then
    // `done` is called with the outcome.
    static void Share(const std::string& subject, const std::string& text, const std::string& link,
                      std::function<void(ShareOutcome)> done);
    static void Vibrate(int milliseconds) { backend().Vibrate(milliseconds); }
    static void CancelVibration() { backend().CancelVibration(); }
    static void SetKeepScreenOn(bool on) { backend().SetKeepScreenOn(on); }
    static std::string deviceUniqueIdentifier() { return backend().DeviceUniqueIdentifier(); }
    static std::string platformName() { return backend().PlatformName(); }

    static std::string applicationVersion();
    static constexpr int VersionCode = 32;
    // Ends the run after the current frame.
    static void Quit();
    // Frames per second the run paces itself to.
    static void SetTargetFrameRate(int fps);
    // Milliseconds since the device booted, counting deep sleep (CLOCK_BOOTTIME).
    static std::int64_t BootMilliseconds();
};

}  // namespace Engine
