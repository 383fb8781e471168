/*
 * Turns the command line into AppOptions in one pass from left to right, and builds the matching
 * usage text. The first bad argument ends the pass with an error message and no options. A
 * repeated option overwrites its earlier value. Without VERIVI_DEVELOPER the developer options are
 * neither listed nor recognised, so they fail as unknown.
 */
#include <charconv>
#include <optional>

#include "engine/app/App.h"

namespace Engine {

namespace {
// Succeeds only when the whole string is a number that fits an int: "12x" stops at the x, short of
// the end, and an empty or overflowing string sets ec. `out` may already be written when this
// returns false, as with "12x".
bool ParseInt(const std::string& s, int& out) {
    const char* end = s.data() + s.size();
    auto [p, ec] = std::from_chars(s.data(), end, out);
    return ec == std::errc() && p == end;
}
}  // namespace

std::string AppUsage() {
    std::string usage =
        "usage: verivi [--headless] [--frames N] [--screenshot FILE] [--data-dir DIR] [--server HOST[:PORT]] [--size WxH]"
#ifdef VERIVI_DEVELOPER
        " [--dev-match VARIANT[:ROOM_ID] [--vs-computer LEVEL]] [--dev-scene NAME]"
#endif
        "\n"
        "  --headless         run without a window, renderer or audio device\n"
        "  --frames N         stop after N frames\n"
        "  --screenshot FILE  write a PNG of the last rendered frame\n"
        "  --data-dir DIR     where settings are kept (default $XDG_DATA_HOME/verivi)\n"
        "  --server HOST[:PORT]  the verivi-server to talk to (default 127.0.0.1:7350)\n"
        "  --size WxH         window size in pixels (default 540x960)\n";
#ifdef VERIVI_DEVELOPER
    usage += "  --dev-match VARIANT[:ROOM_ID]  start a two-player match of a rule variant on one phone, set up\n"
             "                     from room ROOM_ID (default: the room table's first room); like CRICKET or CRICKET:1\n";
    usage += "  --vs-computer LEVEL  with --dev-match: against the computer at EASY, MEDIUM or HARD, or\n"
             "                     FAKE_ONLINE for a computer opponent presented as an online player\n";
    usage += "  --dev-scene NAME     load a developer scene instead of the menus (like AnimationKit)\n";
#endif
    return usage;
}

std::optional<AppOptions> ParseAppOptions(const std::vector<std::string>& args, std::string& error) {
    AppOptions o;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // Takes the next argument as it stands, even one that starts with dashes, and moves `i`
        // past it so that the loop doesn't read it as an option.
        auto value = [&](std::string& out) {
            if (i + 1 >= args.size()) {
                error = a + " needs a value";
                return false;
            }
            out = args[++i];
            return true;
        };
        std::string v;
        if (a == "--headless") {
            o.headless = true;
        } else if (a == "--help" || a == "-h") {
            // Only sets the flag; parsing goes on, so a bad argument after it still fails.
            o.help = true;
        } else if (a == "--frames") {
            if (!value(v)) return std::nullopt;
            // 0 is accepted and makes App::Run step no frame. The -1 for an endless run can't be
            // typed, only left as the default.
            if (!ParseInt(v, o.frames) || o.frames < 0) {
                error = "--frames needs a whole number of frames, not '" + v + "'";
                return std::nullopt;
            }
        } else if (a == "--screenshot") {
            if (!value(o.screenshot)) return std::nullopt;
        } else if (a == "--data-dir") {
            if (!value(o.dataDir)) return std::nullopt;
        } else if (a == "--server") {
            if (!value(o.server)) return std::nullopt;
        } else if (a == "--size") {
            if (!value(v)) return std::nullopt;
            const auto x = v.find('x');
            // "800x600" splits at index 3 into 800 and 600; a second x fails in ParseInt. The npos
            // test must come first, because the substr calls rely on a found x. Both sides must
            // lie in 64..8192.
            if (x == std::string::npos || !ParseInt(v.substr(0, x), o.width) || !ParseInt(v.substr(x + 1), o.height) ||
                o.width < 64 || o.height < 64 || o.width > 8192 || o.height > 8192) {
                error = "--size needs WIDTHxHEIGHT in pixels, like 540x960, not '" + v + "'";
                return std::nullopt;
            }
#ifdef VERIVI_DEVELOPER
        } else if (a == "--dev-match") {
            if (!value(v)) return std::nullopt;
            o.devMatch = v;
        } else if (a == "--vs-computer") {
            if (!value(o.vsComputer)) return std::nullopt;
        } else if (a == "--dev-scene") {
            if (!value(o.devScene)) return std::nullopt;
#endif
        } else {
            error = "unknown option '" + a + "'";
            return std::nullopt;
        }
    }
#ifdef VERIVI_DEVELOPER
    // Checked after the loop so that the two options may come in either order.
    if (!o.vsComputer.empty() && o.devMatch.empty()) {
        error = "--vs-computer needs --dev-match";
        return std::nullopt;
    }
#endif
    return o;
}

}  // namespace Engine
