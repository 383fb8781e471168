#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

enum class LogType { Log = 0, Warning = 1, Error = 2, Exception = 3 };

// The engine's log. Lines go to the sink (standard error by default) when logging is switched on and
// the line's type is at or above the filter level; a capture hook sees every line regardless, so
// tests can assert the texts the game writes.
class Debug {
public:
    using Sink = std::function<void(LogType, std::string_view)>;

    static void Log(std::string_view text);
    static void LogWarning(std::string_view text);
    static void LogError(std::string_view text);
    static void LogException(std::string_view text);
    static void Write(LogType type, std::string_view text);

    // Lines below this type are not written to the sink (they still reach the capture hook).
    static void SetFilterLevel(LogType level);
    static LogType FilterLevel();
    // Switches the sink on or off as a whole.
    static void SetEnabled(bool on);
    static bool Enabled();
    // Replaces where written lines go; an empty sink restores standard error.
    static void SetSink(Sink sink);

    // Sees every line. Returns a token for RemoveCapture.
    static int AddCapture(Sink hook);
    static void RemoveCapture(int token);
};

// Collects every log line while alive; for tests and tools.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    struct Line {
        LogType type;
        std::string text;
    };
    const std::vector<Line>& Lines() const { return lines_; }
    bool Contains(std::string_view text) const;
    int Count(std::string_view text) const;
    void Clear() { lines_.clear(); }

private:
    int token_;
    std::vector<Line> lines_;
};

}  // namespace Engine
