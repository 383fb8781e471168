/*
 * Gives the phone a random id of 32 hex digits and keeps it in a small file in the data directory.
 * Loading tries to create the file exclusively: the start that succeeds writes a new id, and one
 * that finds the file present reads it instead. A file that fails the format check is removed and
 * the creation tried once more. When neither works, an id held in memory serves for the rest of
 * the process.
 */
#include "core/account/DeviceIdentity.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <random>
#include <system_error>

#include "core/Logger.h"
#include "engine/app/App.h"

namespace Kovra::Verivi {

std::string DeviceIdentity::NewId() {
    std::random_device random;
    static constexpr char kHex[] = "0123456789abcdef";
    std::string id;
    for (int i = 0; i < 8; ++i) {
        const unsigned value = random();
        for (int shift = 0; shift < 32; shift += 8) {
            const unsigned byte = (value >> shift) & 0xFFu;
            id += kHex[byte >> 4];
            id += kHex[byte & 15u];
        }
    }
    // Eight values of four bytes, at two digits a byte, make 64 digits, of which the first 32 are
    // kept.
    return id.substr(0, 32);
}

bool DeviceIdentity::IsWellFormed(const std::string& id) {
    return id.size() == 32 &&
           std::all_of(id.begin(), id.end(), [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); });
}

std::string DeviceIdentity::LoadOrCreate(const std::filesystem::path& dataDir) {
    std::error_code ec;
    std::filesystem::create_directories(dataDir, ec);
    const auto path = dataDir / kFileName;
    for (int attempt = 0; attempt < 2; ++attempt) {
        const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
        if (fd >= 0) {
            const std::string id = NewId();
            // The id is handed out only after a full write and a successful fsync; otherwise the
            // partial file is removed so that it cannot be read as an id later.
            const bool written = ::write(fd, id.data(), id.size()) == static_cast<ssize_t>(id.size()) && ::fsync(fd) == 0;
            ::close(fd);
            if (written) return id;
            std::filesystem::remove(path, ec);
            continue;
        }
        // Another start made it first, or it was made in an earlier run.
        std::ifstream in(path);
        std::string id;
        // The id is stored without a line end, which getline accepts at the end of the file.
        if (in && std::getline(in, id) && IsWellFormed(id)) return id;
        if (attempt == 0) {
            // A torn or foreign file cannot name this phone; it is replaced once.
            Logger::LogError("DeviceIdentity: the stored device id is unreadable; a new one is made");
            std::filesystem::remove(path, ec);
        }
    }
    Logger::LogError("DeviceIdentity: the device id cannot be kept in " + dataDir.string() + "; this run uses its own");
    // A function-local static is made once, so repeated calls that fail get the same id, whatever
    // directory they name.
    static const std::string fallback = NewId();
    return fallback;
}

std::string DeviceIdentity::DeviceUniqueIdentifier() {
    const Engine::App* app = Engine::App::Current();
    if (app != nullptr && app->options().headless && app->options().dataDir.empty()) {
        static const std::string inMemory = NewId();
        return inMemory;
    }
    const std::string dir = app != nullptr && !app->options().dataDir.empty() ? app->options().dataDir
                                                                             : Engine::App::DefaultDataDir();
    return LoadOrCreate(dir);
}

}  // namespace Kovra::Verivi
