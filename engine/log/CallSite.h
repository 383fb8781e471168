#pragma once

namespace Engine {

// Where a call was made, taken as a defaulted argument so that the caller's place is recorded
// without the caller writing it (std::source_location is not usable with every compiler we build).
struct CallSite {
    constexpr CallSite(const char* file = __builtin_FILE(), int line = __builtin_LINE(),
                       const char* function = __builtin_FUNCTION())
        : file(file), line(line), function(function) {}

    const char* file;
    int line;
    const char* function;
};

}  // namespace Engine
