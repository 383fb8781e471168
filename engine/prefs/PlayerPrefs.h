#pragma once

#include <string>
#include <string_view>

namespace Engine {

// The settings store: int, float and string values under text keys, kept in one SQLite table.
// Every value lives in memory, so reads never wait for the disk and see a set at once. Writes
// reach the disk off the main thread: a set is recorded and returns; at the end of each frame
// CommitFrame hands that frame's writes to a writer thread, which commits them in one
// transaction (WAL mode) while the next frame runs.
//
// Durability, precisely: a write made before a CommitFrame call is on disk, safe against the
// process being killed, once the next CommitFrame call has returned (the end of the frame after
// it), or once Flush, Save or Close has returned. Only a power loss can undo it after that.
// Main thread only. Until Open or OpenInMemory is called the store is an empty in-memory one, so
// headless code never needs a data directory.
class PlayerPrefs {
public:
    // Opens (creating it and the directory when missing) dataDir/prefs.db and reads it. When
    // that fails the error is logged and the store falls back to memory, so the game runs on
    // without saving.
    static bool Open(const std::string& dataDir);
    static void OpenInMemory();
    // Writes everything set so far and closes the file; the store is then an empty in-memory one.
    static void Close();
    // False while the store lives in memory only (headless, or after a failed open).
    static bool IsPersistent();

    // The default is returned when the key is missing or holds a value of another type.
    static int GetInt(std::string_view key, int defaultValue = 0);
    static float GetFloat(std::string_view key, float defaultValue = 0.0f);
    static std::string GetString(std::string_view key, std::string_view defaultValue = {});

    static void SetInt(std::string_view key, int value);
    static void SetFloat(std::string_view key, float value);
    static void SetString(std::string_view key, std::string_view value);

    static bool HasKey(std::string_view key);
    static void DeleteKey(std::string_view key);
    static void DeleteAll();
    // Writes everything set so far and copies the log into the database file; waits for both.
    static void Save();

    // The end of a frame (the engine calls it): waits until the previous frame's writes are
    // committed, which they normally are by then, and hands this frame's to the writer.
    static void CommitFrame();
    // Writes everything set so far and waits until it is committed.
    static void Flush();
};

}  // namespace Engine
