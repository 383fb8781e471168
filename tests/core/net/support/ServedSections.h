#pragma once

#include <filesystem>
#include <fstream>
#include <string>

#include "core/net/FirebaseRemoteConfigManager.h"

namespace NetTest {

// A copy of the shipped remote-configuration sections under `root`, for a verivi-server to serve
// with some of them edited.
inline std::filesystem::path AssetsWithEdits(const std::filesystem::path& root) {
    const auto assets = root / "assets";
    std::filesystem::create_directories(assets);
    std::filesystem::copy(std::filesystem::path(VERIVI_SOURCE_ASSETS) / "remoteconfig", assets / "remoteconfig",
                          std::filesystem::copy_options::recursive);
    return assets;
}

// Replaces one section's value (by its key) in such a copy.
inline void WriteSection(const std::filesystem::path& assets, const std::string& key, const std::string& text) {
    std::ofstream(assets / "remoteconfig" / (key + ".json"), std::ios::trunc) << text;
}

// The manager's section of that class, or none.
template <class T>
T* SectionOf(Kovra::Verivi::FirebaseRemoteConfigManager& manager) {
    for (auto& ref : manager.baseConfigList) {
        if (auto* s = dynamic_cast<T*>(ref.get())) return s;
    }
    return nullptr;
}

}  // namespace NetTest
