#pragma once

#include <filesystem>
#include <string>

namespace Kovra::Verivi {

// The phone's unique id, the guest account's custom id. It lives in a file of its own beside the
// settings, never in the settings store, so erasing every setting at log-out keeps it: the same
// phone finds the same guest account again.
class DeviceIdentity {
public:
    DeviceIdentity() = delete;

    static constexpr const char* kFileName = "device-id";

    // The id of this phone: read from the data directory of the running App, or made there once.
    // A headless run without a data directory keeps one id in memory for the process.
    static std::string DeviceUniqueIdentifier();
    // The same for a named directory; made with O_EXCL so two starts never keep different ids.
    static std::string LoadOrCreate(const std::filesystem::path& dataDir);
    // 32 lower-case hex digits from the system's random source.
    static std::string NewId();
    static bool IsWellFormed(const std::string& id);
};

}  // namespace Kovra::Verivi
