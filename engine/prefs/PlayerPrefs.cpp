/*
 * Keeps all preferences in an in-memory map that answers every read, and collects changes in a
 * per-frame batch when a database is open. CommitFrame, Save, Flush and Close hand that batch to
 * the writer, then start a fresh one. Without a writer the same calls work on the map alone, so
 * callers need not know whether the store is persistent.
 */
#include "engine/prefs/PlayerPrefs.h"

#include <filesystem>
#include <memory>
#include <system_error>

#include "engine/log/Debug.h"
#include "engine/prefs/PrefValue.h"
#include "engine/prefs/PrefsDatabase.h"
#include "engine/prefs/PrefsWriter.h"

namespace Engine {

namespace {

// The open store: its values, the writes of the frame so far and, for a store on disk, the
// writer. Its end (at process exit when Close was never called) still writes what was set.
struct Store {
    ~Store() {
        if (writer) writer->Submit(std::move(frame));
    }

    PrefMap values;
    // Changes not yet submitted; a later write to the same key replaces the earlier one. Stays
    // empty while there is no writer.
    PrefsBatch frame;
    std::unique_ptr<PrefsWriter> writer;  // null for a store in memory
};

Store& TheStore() {
    static Store store;
    return store;
}

// The pointer refers into the map, so it must not be kept across a delete, Close or Open.
const PrefValue* Find(std::string_view key) {
    const PrefMap& values = TheStore().values;
    const auto it = values.find(key);
    return it != values.end() ? &it->second : nullptr;
}

void Set(std::string_view key, PrefValue value) {
    Store& s = TheStore();
    // The batch takes its copy first, because the next line moves the value away.
    if (s.writer) s.frame.changes.insert_or_assign(std::string(key), value);
    s.values.insert_or_assign(std::string(key), std::move(value));
}

}  // namespace

bool PlayerPrefs::Open(const std::string& dataDir) {
    // Submits the previous store's changes and empties the map, so a failed open leaves an empty
    // in-memory store.
    Close();
    const std::filesystem::path path = std::filesystem::path(dataDir) / "prefs.db";
    std::error_code ec;
    std::filesystem::create_directories(dataDir, ec);
    std::string error;
    std::unique_ptr<PrefsDatabase> db;
    PrefMap values;
    if (ec) {
        error = "cannot create the directory: " + ec.message();
    } else {
        db = PrefsDatabase::Open(path.string(), error);
        // A failed load drops the database and takes the same error path as a failed open. Loading
        // goes into a local map, so partly read values never reach the store.
        if (db && !db->LoadAll(values, error)) db.reset();
    }
    if (!db) {
        Debug::LogError("PlayerPrefs: cannot open " + path.string() + ": " + error +
                        "; settings are kept in memory only and will not be saved");
        return false;
    }
    Store& s = TheStore();
    s.values = std::move(values);
    s.writer = std::make_unique<PrefsWriter>(std::move(db));
    return true;
}

void PlayerPrefs::OpenInMemory() { Close(); }

void PlayerPrefs::Close() {
    Store& s = TheStore();
    if (s.writer) {
        s.writer->Submit(std::move(s.frame));
        s.writer.reset();
    }
    // The batch may have been moved from, so it is assigned afresh before reuse.
    s.frame = PrefsBatch{};
    s.values.clear();
}

bool PlayerPrefs::IsPersistent() { return TheStore().writer != nullptr; }

// The stored type must match: a value written by SetFloat yields the default here, with no
// conversion. The other getters follow the same rule.
int PlayerPrefs::GetInt(std::string_view key, int defaultValue) {
    const PrefValue* v = Find(key);
    const int* i = v != nullptr ? std::get_if<int>(v) : nullptr;
    return i != nullptr ? *i : defaultValue;
}

float PlayerPrefs::GetFloat(std::string_view key, float defaultValue) {
    const PrefValue* v = Find(key);
    const float* f = v != nullptr ? std::get_if<float>(v) : nullptr;
    return f != nullptr ? *f : defaultValue;
}

std::string PlayerPrefs::GetString(std::string_view key, std::string_view defaultValue) {
    const PrefValue* v = Find(key);
    const PrefText* t = v != nullptr ? std::get_if<PrefText>(v) : nullptr;
    return t != nullptr ? **t : std::string(defaultValue);
}

void PlayerPrefs::SetInt(std::string_view key, int value) { Set(key, value); }

void PlayerPrefs::SetFloat(std::string_view key, float value) { Set(key, value); }

void PlayerPrefs::SetString(std::string_view key, std::string_view value) {
    // The text is shared and immutable, so the map and the batch can hold the same string without
    // duplicating it.
    Set(key, std::make_shared<const std::string>(value));
}

bool PlayerPrefs::HasKey(std::string_view key) { return Find(key) != nullptr; }

void PlayerPrefs::DeleteKey(std::string_view key) {
    Store& s = TheStore();
    const auto it = s.values.find(key);
    if (it == s.values.end()) return;
    s.values.erase(it);
    // An empty optional marks the key as deleted in the batch. It replaces a value set earlier in
    // the frame, and a later Set replaces it in turn.
    if (s.writer) s.frame.changes.insert_or_assign(std::string(key), std::nullopt);
}

void PlayerPrefs::DeleteAll() {
    Store& s = TheStore();
    s.values.clear();
    if (!s.writer) return;
    // Whatever this frame set before is erased with the rest.
    s.frame.changes.clear();
    // Sets made after this in the same frame are added to the emptied changes and travel with the
    // flag in one batch.
    s.frame.clearFirst = true;
}

void PlayerPrefs::Save() {
    Store& s = TheStore();
    if (!s.writer) return;
    s.writer->Submit(std::move(s.frame));
    s.frame = PrefsBatch{};
    // Requested after the submit, so that this frame's changes are handed over before the
    // checkpoint.
    s.writer->Checkpoint();
}

void PlayerPrefs::CommitFrame() {
    Store& s = TheStore();
    if (!s.writer) return;
    s.writer->Submit(std::move(s.frame));
    s.frame = PrefsBatch{};
}

void PlayerPrefs::Flush() {
    Store& s = TheStore();
    if (!s.writer) return;
    // Must come before the wait, or the changes of the current frame would still be sitting in the
    // batch.
    CommitFrame();
    s.writer->WaitUntilCommitted();
}

}  // namespace Engine
