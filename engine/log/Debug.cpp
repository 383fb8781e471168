/*
 * Sends each log line down one path: Write passes it to the registered capture hooks first, then,
 * if logging is on and the type reaches the filter, to the sink or standard error. The settings,
 * hooks and sink live in one shared state behind a mutex that the accessors also take. Hooks and
 * the sink run with that mutex held and it is not recursive, so they must not call back into
 * Debug.
 */
#include "engine/log/Debug.h"

#include <cstdio>
#include <map>
#include <mutex>

namespace Engine {

namespace {
// Backends log from worker threads too, so the log state is the one place in the engine with a lock.
struct LogState {
    std::mutex mutex;
    LogType filter = LogType::Log;
    bool enabled = true;
    Debug::Sink sink;
    std::map<int, Debug::Sink> captures;
    int nextToken = 1;
};

LogState& State() {
    // Built on first use, so code that logs during static initialisation still finds a constructed
    // mutex and map.
    static LogState s;
    return s;
}

const char* Prefix(LogType t) {
    switch (t) {
        case LogType::Log: return "";
        case LogType::Warning: return "warning: ";
        case LogType::Error: return "error: ";
        case LogType::Exception: return "exception: ";
    }
    return "";
}
}  // namespace

void Debug::Write(LogType type, std::string_view text) {
    LogState& s = State();
    std::lock_guard lock(s.mutex);
    // Runs ahead of the enabled and filter checks, so captures also receive lines the sink is
    // spared.
    for (auto& [token, hook] : s.captures) hook(type, text);
    if (!s.enabled || static_cast<int>(type) < static_cast<int>(s.filter)) return;
    if (s.sink) {
        s.sink(type, text);
    } else {
        // A string_view need not end in a null character, so the length is passed as the
        // precision.
        std::fprintf(stderr, "%s%.*s\n", Prefix(type), static_cast<int>(text.size()), text.data());
    }
}

void Debug::Log(std::string_view text) { Write(LogType::Log, text); }
void Debug::LogWarning(std::string_view text) { Write(LogType::Warning, text); }
void Debug::LogError(std::string_view text) { Write(LogType::Error, text); }
void Debug::LogException(std::string_view text) { Write(LogType::Exception, text); }

void Debug::SetFilterLevel(LogType level) {
    std::lock_guard lock(State().mutex);
    State().filter = level;
}
LogType Debug::FilterLevel() {
    std::lock_guard lock(State().mutex);
    return State().filter;
}
void Debug::SetEnabled(bool on) {
    std::lock_guard lock(State().mutex);
    State().enabled = on;
}
bool Debug::Enabled() {
    std::lock_guard lock(State().mutex);
    return State().enabled;
}
void Debug::SetSink(Sink sink) {
    std::lock_guard lock(State().mutex);
    State().sink = std::move(sink);
}
int Debug::AddCapture(Sink hook) {
    std::lock_guard lock(State().mutex);
    const int token = State().nextToken++;
    State().captures.emplace(token, std::move(hook));
    return token;
}
void Debug::RemoveCapture(int token) {
    std::lock_guard lock(State().mutex);
    State().captures.erase(token);
}

LogCapture::LogCapture()
    : token_(Debug::AddCapture([this](LogType t, std::string_view s) { lines_.push_back({t, std::string(s)}); })) {}
// Write calls hooks under the lock RemoveCapture takes, so once this returns no thread is still
// using this object through its hook.
LogCapture::~LogCapture() { Debug::RemoveCapture(token_); }

bool LogCapture::Contains(std::string_view text) const { return Count(text) > 0; }
int LogCapture::Count(std::string_view text) const {
    int n = 0;
    // Counts matching lines, not occurrences: a line holding the text twice adds one, and an empty
    // text matches every line.
    for (const Line& l : lines_) n += l.text.find(text) != std::string::npos ? 1 : 0;
    return n;
}

}  // namespace Engine
