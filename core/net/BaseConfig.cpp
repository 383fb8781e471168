/*
 * Resolves a section's default text, with a stored setting taking precedence over the built-in
 * string, and derives the section's service key.
 */
#include "core/net/BaseConfig.h"

#include <algorithm>
#include <cctype>

#include "engine/prefs/PlayerPrefs.h"

namespace Kovra::Verivi {

std::string BaseConfig::DefaultConfigPrefs() const {
    if (!CONFIG_PREFS_KEY.empty() && Engine::PlayerPrefs::HasKey(CONFIG_PREFS_KEY)) {
        return Engine::PlayerPrefs::GetString(CONFIG_PREFS_KEY, _defaultConfigString);
    }
    return _defaultConfigString;
}

void BaseConfig::DefaultConfigPrefs(std::string_view text) {
    // A section without a settings key has nowhere to store a default, so the text is dropped.
    if (CONFIG_PREFS_KEY.empty()) return;
    Engine::PlayerPrefs::SetString(CONFIG_PREFS_KEY, text);
}

std::string BaseConfig::Key() const {
    std::string key = remoteConfingID;
    // The lambda takes unsigned char because std::tolower is undefined for negative char values.
    std::transform(key.begin(), key.end(), key.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return key;
}

}  // namespace Kovra::Verivi
