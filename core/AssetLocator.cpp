/*
 * Works out the asset folder anew for each read and loads the requested file whole into a string.
 */
#include "core/AssetLocator.h"

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <system_error>

#include "core/Logger.h"

namespace Kovra::Verivi {

std::filesystem::path AssetLocator::Root() {
    // A variable that is set but empty counts as unset.
    if (const char* env = std::getenv("VERIVI_ASSETS"); env != nullptr && *env != '\0') return env;
    std::error_code error;
    const auto program = std::filesystem::read_symlink("/proc/self/exe", error);
    // Without a readable link to the program, the folder is looked for relative to the working
    // directory.
    if (error) return "assets";
    return program.parent_path() / "assets";
}

std::optional<std::string> AssetLocator::ReadText(std::string_view relativePath) {
    const auto path = Root() / std::filesystem::path(relativePath);
    // Binary mode keeps the bytes unchanged.
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        Logger::LogError("AssetLocator: cannot read " + path.string());
        return std::nullopt;
    }
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

}  // namespace Kovra::Verivi
