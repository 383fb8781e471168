/*
 * Sends device calls to one exchangeable backend kept for the whole process, making a
 * HeadlessDevice when one is needed and none is set. Links are checked here before a backend sees
 * them. Quitting and frame pacing go to the current App instead, and do nothing while there is
 * none.
 */
#include "engine/glue/Device.h"

#include <time.h>

#include <string_view>

#include "engine/app/App.h"
#include "engine/glue/HeadlessDevice.h"
#include "engine/log/Debug.h"

#ifndef VERIVI_VERSION_TEXT
#define VERIVI_VERSION_TEXT "0.0.0"
#endif

namespace Engine {

namespace {
std::unique_ptr<DeviceBackend>& Slot() {
    static std::unique_ptr<DeviceBackend> backend;
    return backend;
}

// substr stops at the end of s, so a text shorter than the prefix simply compares unequal.
bool StartsWith(std::string_view s, std::string_view prefix) { return s.substr(0, prefix.size()) == prefix; }
}  // namespace

DeviceBackend& Device::backend() {
    auto& b = Slot();
    if (!b) b = std::make_unique<HeadlessDevice>();
    return *b;
}

// Ownership moves both ways: the caller receives the old backend, or null if none was made yet.
// After installing null, the next backend() call creates a fresh HeadlessDevice.
std::unique_ptr<DeviceBackend> Device::SetBackend(std::unique_ptr<DeviceBackend> backend) {
    auto old = std::move(Slot());
    Slot() = std::move(backend);
    return old;
}

bool Device::OpenURL(const std::string& url) {
    // Only links the game means to open get through; the backend never hands them to a shell.
    const bool allowed = StartsWith(url, "https://") || StartsWith(url, "http://") || StartsWith(url, "mailto:");
    if (!allowed || url.find_first_of("\r\n") != std::string::npos) {
        Debug::LogError("Refused to open a link that is not a web or mail address");
        return false;
    }
    return backend().OpenURL(url);
}

void Device::Share(const std::string& subject, const std::string& text, const std::string& link,
                   std::function<void(ShareOutcome)> done) {
    backend().Share(subject, text, link, std::move(done));
}

std::string Device::applicationVersion() { return VERIVI_VERSION_TEXT; }

void Device::Quit() {
    if (App* app = App::Current()) app->Quit();
}

void Device::SetTargetFrameRate(int fps) {
    if (App* app = App::Current()) app->setTargetFrameRate(fps);
}

std::int64_t Device::BootMilliseconds() {
    timespec ts{};
    if (clock_gettime(CLOCK_BOOTTIME, &ts) != 0) clock_gettime(CLOCK_MONOTONIC, &ts);
    // Fractions of a millisecond are cut off: 12 s and 345678901 ns give 12345.
    return static_cast<std::int64_t>(ts.tv_sec) * 1000 + ts.tv_nsec / 1000000;
}

}  // namespace Engine
