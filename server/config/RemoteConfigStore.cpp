#include "server/config/RemoteConfigStore.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <system_error>

namespace VeriviServer {

namespace {

// A section is a few kilobytes; a file far beyond that is a mistake, not configuration.
constexpr std::uintmax_t kMaxSectionFileBytes = 512 * 1024;

}  // namespace

const std::vector<std::string>& RemoteConfigStore::SectionKeys() {
    static const std::vector<std::string> keys = {
        "adconfig",          "adpassconfig",        "gempassconfig",
        "aimassistconfig",   "verivipassrcconfig",  "cricketfrenzyrcconfig",
        "jackpoteventrcconfig", "epicrusheventconfig", "defaultplayerdataconfig",
        "firstmodeselectionconfig", "forceupdateconfig", "roomconfig",
        "iapoffersconfig",   "matchmakingconfig",   "userhandlerconfig",
    };
    return keys;
}

bool RemoteConfigStore::IsSectionKey(std::string_view key) {
    const auto& keys = SectionKeys();
    return std::find(keys.begin(), keys.end(), key) != keys.end();
}

RemoteConfigStore::RemoteConfigStore(std::filesystem::path folder) : folder_(std::move(folder)) {}

RemoteConfigStore::Section RemoteConfigStore::Read(const std::string& key) const {
    Section section;
    if (!IsSectionKey(key)) {
        section.error = "unknown section";
        return section;
    }
    // The key is one of our constants, so the path never leaves the folder.
    const auto path = folder_ / (key + ".json");
    std::error_code ec;
    const auto size = std::filesystem::file_size(path, ec);
    if (ec) {
        section.error = "missing";
        return section;
    }
    if (size > kMaxSectionFileBytes) {
        section.error = "file too large";
        return section;
    }
    std::ifstream in(path, std::ios::binary);
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (!in && !in.eof()) {
        section.error = "unreadable";
        return section;
    }
    auto parsed = nlohmann::json::parse(text, nullptr, false);
    if (parsed.is_discarded()) {
        section.error = "not valid JSON";
        return section;
    }
    if (!parsed.is_object()) {
        section.error = "not a JSON object";
        return section;
    }
    section.ok = true;
    section.value = std::move(parsed);
    return section;
}

std::vector<std::pair<std::string, RemoteConfigStore::Section>> RemoteConfigStore::ReadAll() const {
    std::vector<std::pair<std::string, Section>> all;
    for (const auto& key : SectionKeys()) all.emplace_back(key, Read(key));
    return all;
}

}  // namespace VeriviServer
