/*
 * Keeps the configuration sections in memory and reloads them as their files change. There is no
 * background thread: each read first drains the pending inotify events and loads the files they
 * name. When the folder cannot be watched, each read loads every file instead. The mutex covers
 * the sections, the watch and the generation, and Watch and Refresh expect it to be held.
 */
#include "server/config/RemoteConfigStore.h"

#include <sys/inotify.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <fstream>
#include <iterator>
#include <set>
#include <system_error>

namespace VeriviServer {

namespace {

// A section is a few kilobytes; a file far beyond that is a mistake, not configuration.
constexpr std::uintmax_t kMaxSectionFileBytes = 512 * 1024;
// While unwatched, a new watch is tried at most once in this time, however many requests arrive.
constexpr auto kRewatchInterval = std::chrono::seconds(1);
// Covers files written in place, renamed over or removed, changes of permission, and the folder
// itself being moved or deleted.
constexpr std::uint32_t kChanges =
    IN_CLOSE_WRITE | IN_MODIFY | IN_CREATE | IN_DELETE | IN_MOVED_FROM | IN_MOVED_TO | IN_ATTRIB |
    IN_DELETE_SELF | IN_MOVE_SELF;

}  // namespace

// Each key is both the file name without ".json" and the last part of the section's URL, so a new
// one must fit the route's pattern of lower-case letters and digits.
const std::vector<std::string>& RemoteConfigStore::SectionKeys() {
    static const std::vector<std::string> keys = {
        "adconfig",          "adpassconfig",        "gempassconfig",
        "aimassistconfig",   "verivipassrcconfig",  "cricketfrenzyrcconfig",
        "jackpoteventrcconfig", "epicrusheventconfig", "defaultplayerdataconfig",
        "firstmodeselectionconfig", "forceupdateconfig", "roomconfig",
        "iapoffersconfig",   "matchmakingconfig",   "userhandlerconfig",
    };
    return keys;
}

bool RemoteConfigStore::IsSectionKey(std::string_view key) {
    const auto& keys = SectionKeys();
    return std::find(keys.begin(), keys.end(), key) != keys.end();
}

RemoteConfigStore::RemoteConfigStore(std::filesystem::path folder) : folder_(std::move(folder)) {
    std::lock_guard lock(mutex_);
    // Watching starts before loading. A file changed while the sections load then leaves an event
    // behind and is loaded again at the next read.
    Watch();
    for (const auto& key : SectionKeys()) sections_[key] = Load(key);
}

RemoteConfigStore::~RemoteConfigStore() {
    if (watch_ >= 0) close(watch_);
}

void RemoteConfigStore::Watch() {
    lastWatchTry_ = std::chrono::steady_clock::now();
    // Events still queued on the old descriptor are lost with it, so Refresh reloads everything
    // whenever it calls this.
    if (watch_ >= 0) close(watch_);
    watch_ = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    if (watch_ >= 0 && inotify_add_watch(watch_, folder_.c_str(), kChanges) < 0) {
        close(watch_);
        watch_ = -1;
    }
}

void RemoteConfigStore::Refresh() {
    std::set<std::string> changed;  // an editor's save is several events of one file
    bool all = false;
    if (watch_ < 0) {
        // Unwatched, every request reads the files as they are; the watch is tried again now and
        // then (inotify instances are a per-user resource that may run out).
        all = true;
        if (std::chrono::steady_clock::now() - lastWatchTry_ >= kRewatchInterval) Watch();
    } else {
        // The buffer is read as inotify_event records, hence the alignment. One read can return
        // several, each followed by a name of its own length.
        alignas(inotify_event) char buffer[4096];
        for (;;) {
            const ssize_t got = read(watch_, buffer, sizeof buffer);
            // The descriptor does not block, so an empty queue ends the loop here with an error
            // result instead of waiting.
            if (got <= 0) break;
            for (ssize_t at = 0; at < got;) {
                const auto* event = reinterpret_cast<const inotify_event*>(buffer + at);
                // Moved on before the event is examined, so the continue below cannot meet the
                // same event again.
                at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
                // After an overflow events have been lost, and after the others the watch no
                // longer stands for this path, so single names are not enough to go by.
                if (event->mask & (IN_Q_OVERFLOW | IN_IGNORED | IN_DELETE_SELF | IN_MOVE_SELF)) {
                    all = true;
                    continue;
                }
                std::string_view name = event->len > 0 ? std::string_view(event->name) : std::string_view();
                // "roomconfig.json" gives "roomconfig". Other files, such as an editor's temporary
                // ones, are passed over, and names that are no section are dropped below.
                if (name.size() > 5 && name.substr(name.size() - 5) == ".json") {
                    changed.emplace(name.substr(0, name.size() - 5));
                }
            }
        }
        // The folder itself went away or was replaced: watch what now stands at its path.
        if (all) Watch();
    }
    if (all) changed.insert(SectionKeys().begin(), SectionKeys().end());
    bool any = false;
    for (const auto& key : changed) {
        if (!IsSectionKey(key)) continue;
        sections_[key] = Load(key);
        any = true;
    }
    // Goes up once per refresh, however many files were loaded and even if their content is the
    // same. Without a watch it rises on every read, so a cached answer never counts as current.
    if (any) ++generation_;
}

RemoteConfigStore::Section RemoteConfigStore::Read(const std::string& key) {
    if (!IsSectionKey(key)) {
        Section unknown;
        unknown.error = "unknown section";
        return unknown;
    }
    std::lock_guard lock(mutex_);
    Refresh();
    // at() cannot fail: the constructor filled in every known key, and entries are only replaced.
    // The copy is made under the lock.
    return sections_.at(key);
}

std::uint64_t RemoteConfigStore::Generation() {
    std::lock_guard lock(mutex_);
    Refresh();
    return generation_;
}

// Does not throw for a bad file; the reason goes into error, and ok is set only after every check
// has passed. A file that breaks therefore replaces the earlier good section with an error.
RemoteConfigStore::Section RemoteConfigStore::Load(const std::string& key) const {
    Section section;
    // The key is one of our constants, so the path never leaves the folder.
    const auto path = folder_ / (key + ".json");
    std::error_code ec;
    const auto size = std::filesystem::file_size(path, ec);
    if (ec) {
        section.error = "missing";
        return section;
    }
    if (size > kMaxSectionFileBytes) {
        section.error = "file too large";
        return section;
    }
    std::ifstream in(path, std::ios::binary);
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // Catches a file that has a size but could not be opened, for example for lack of permission.
    if (!in && !in.eof()) {
        section.error = "unreadable";
        return section;
    }
    auto parsed = nlohmann::json::parse(text, nullptr, false);
    if (parsed.is_discarded()) {
        section.error = "not valid JSON";
        return section;
    }
    if (!parsed.is_object()) {
        section.error = "not a JSON object";
        return section;
    }
    section.ok = true;
    section.value = std::move(parsed);
    return section;
}

// One refresh serves the whole list, so all sections come from the same state of the store, in the
// order of SectionKeys.
std::vector<std::pair<std::string, RemoteConfigStore::Section>> RemoteConfigStore::ReadAll() {
    std::lock_guard lock(mutex_);
    Refresh();
    std::vector<std::pair<std::string, Section>> all;
    for (const auto& key : SectionKeys()) all.emplace_back(key, sections_.at(key));
    return all;
}

}  // namespace VeriviServer
