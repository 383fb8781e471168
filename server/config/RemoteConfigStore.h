#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <map>
#include <mutex>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

namespace VeriviServer {

// The remote-configuration sections, one JSON object per section, each kept in its own file
// <key>.json of the configuration folder. Each file is read once and again only when it changes
// (the folder is watched), so an edited file is live at the next request while requests cost no
// file reads; each file is judged on its own, so one broken file never hides the others.
// Shared by the workers.
class RemoteConfigStore {
public:
    // The section keys the game asks for (the lower-case ids of its sections).
    static const std::vector<std::string>& SectionKeys();
    static bool IsSectionKey(std::string_view key);

    struct Section {
        bool ok = false;
        nlohmann::json value;  // the section's object when ok
        std::string error;     // why not, when not ok
    };

    explicit RemoteConfigStore(std::filesystem::path folder);
    ~RemoteConfigStore();
    RemoteConfigStore(const RemoteConfigStore&) = delete;
    RemoteConfigStore& operator=(const RemoteConfigStore&) = delete;

    Section Read(const std::string& key);
    // Every section, in the order of SectionKeys.
    std::vector<std::pair<std::string, Section>> ReadAll();
    // Grows whenever a section was read anew, so that an answer built from the sections can be
    // kept until then.
    std::uint64_t Generation();

private:
    Section Load(const std::string& key) const;
    void Watch();
    // Takes in what changed on disk since the last call. Under the lock.
    void Refresh();

    const std::filesystem::path folder_;
    std::mutex mutex_;
    std::map<std::string, Section> sections_;
    std::uint64_t generation_ = 0;
    int watch_ = -1;  // the folder's inotify descriptor; -1 while the folder cannot be watched
    std::chrono::steady_clock::time_point lastWatchTry_{};
};

}  // namespace VeriviServer
