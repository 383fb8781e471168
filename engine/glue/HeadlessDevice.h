#pragma once

#include <string>
#include <vector>

#include "engine/glue/Device.h"

namespace Engine {

// The device of a run without a window: every call is recorded (and logged where the desktop would
// show something), so a headless run and its tests can see what the game asked of the phone.
class HeadlessDevice : public DeviceBackend {
public:
    struct ShareCall {
        std::string subject, text, link;
    };

    void SetClipboardText(const std::string& text) override { clipboard = text; }
    std::string GetClipboardText() override { return clipboard; }
    bool OpenURL(const std::string& url) override;
    void Share(const std::string& subject, const std::string& text, const std::string& link,
               std::function<void(ShareOutcome)> done) override;
    void Vibrate(int milliseconds) override;
    void CancelVibration() override;
    void SetKeepScreenOn(bool on) override { keepScreenOn = on; }
    std::string DeviceUniqueIdentifier() override { return uniqueId; }
    std::string PlatformName() override { return "Headless"; }

    std::string clipboard;
    std::vector<std::string> openedUrls;
    std::vector<ShareCall> shares;
    std::vector<int> vibrations;
    int cancels = 0;
    bool keepScreenOn = false;
    std::string uniqueId = "headless-device";
    // What the share sheet stand-in reports.
    ShareOutcome shareOutcome{"Shared", "Clipboard"};
};

// The desktop: SDL for the clipboard, links and screen saver; vibration is recorded and logged.
class DesktopDevice : public HeadlessDevice {
public:
    void SetClipboardText(const std::string& text) override;
    std::string GetClipboardText() override;
    bool OpenURL(const std::string& url) override;
    void SetKeepScreenOn(bool on) override;
    std::string DeviceUniqueIdentifier() override;
    std::string PlatformName() override { return "Desktop"; }
};

}  // namespace Engine
