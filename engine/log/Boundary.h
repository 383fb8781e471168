#pragma once

#include <exception>
#include <string>
#include <string_view>
#include <typeinfo>
#include <utility>

#include "engine/log/CallSite.h"

namespace Engine {

// Where the engine hands control to game code (queued work, component callbacks, routines): no
// exception crosses it. One that escapes is logged with where the work came from, and only that
// piece of work is lost, so a bad answer from the outside never ends the game.
class Boundary {
public:
    Boundary() = delete;

    // Runs `work`; true when it returned normally. `where` is only called when something escaped,
    // so describing the work costs nothing on the ordinary path.
    template <class Where, class Work>
    static bool Run(Where&& where, Work&& work) {
        try {
            std::forward<Work>(work)();
            return true;
        } catch (const std::exception& e) {
            Report(where(), e.what());
        } catch (...) {
            Report(where(), "an exception that is not a std::exception");
        }
        return false;
    }

    // The log line of an escaped exception.
    static void Report(const std::string& where, std::string_view what);
    // "file:line (function)".
    static std::string Where(const CallSite& site);
    // The readable name of a type, for the log.
    static std::string TypeName(const std::type_info& type);
};

}  // namespace Engine
