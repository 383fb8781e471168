/*
 * Logs failures that were caught and dropped, and turns call sites and C++ types into readable
 * text.
 */
#include "engine/log/Boundary.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

#include "engine/log/Debug.h"

namespace Engine {

void Boundary::Report(const std::string& where, std::string_view what) {
    Debug::LogException(where + " failed and was dropped: " + std::string(what));
}

std::string Boundary::Where(const CallSite& site) {
    return std::string(site.file) + ":" + std::to_string(site.line) + " (" + site.function + ")";
}

std::string Boundary::TypeName(const std::type_info& type) {
    int status = 0;
    // __cxa_demangle returns a malloc'ed buffer, so it is released with free, not delete.
    std::unique_ptr<char, decltype(&std::free)> readable(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status),
                                                        &std::free);
    // The raw name serves when demangling fails.
    return status == 0 && readable ? std::string(readable.get()) : std::string(type.name());
}

}  // namespace Engine
