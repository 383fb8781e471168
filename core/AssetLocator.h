#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace Kovra::Verivi {

// Finds the authored data files: under $VERIVI_ASSETS when it is set, else in the assets folder
// beside the program.
class AssetLocator {
public:
    static std::filesystem::path Root();
    // The file's text, or nothing (logged) when it is missing or unreadable.
    static std::optional<std::string> ReadText(std::string_view relativePath);
};

}  // namespace Kovra::Verivi
