#pragma once

#include <filesystem>
#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

namespace VeriviServer {

// The remote-configuration sections, one JSON object per section, each kept in its own file
// <key>.json of the configuration folder. Files are read on every request, so an edited file is
// live at once, and each is judged on its own: one broken file never hides the others.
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

    Section Read(const std::string& key) const;
    // Every section, in the order of SectionKeys.
    std::vector<std::pair<std::string, Section>> ReadAll() const;

private:
    std::filesystem::path folder_;
};

}  // namespace VeriviServer
