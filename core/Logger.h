#pragma once

#include <sstream>
#include <string>
#include <string_view>
#include <type_traits>

namespace Kovra::Verivi {

// The game's log front. It has no filter of its own: the engine's log switch alone decides what is
// written, and captures see every line.
class Logger {
public:
    static void Log(std::string_view message);
    static void LogError(std::string_view message);

    template <class T>
        requires(!std::is_convertible_v<const T&, std::string_view>)
    static void Log(const T& message) {
        Log(std::string_view(ToText(message)));
    }

    template <class T>
        requires(!std::is_convertible_v<const T&, std::string_view>)
    static void LogError(const T& message) {
        LogError(std::string_view(ToText(message)));
    }

private:
    template <class T>
    static std::string ToText(const T& message) {
        std::ostringstream out;
        out << message;
        return out.str();
    }
};

}  // namespace Kovra::Verivi
