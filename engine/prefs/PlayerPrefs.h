#pragma once

#include <string>
#include <string_view>

namespace Engine {

// The settings store: int, float and string values under text keys, kept in one SQLite table.
// Every set is written through at once in WAL mode, so a value set in a frame is on disk before
// the frame ends and a crash loses nothing; Save only checkpoints the log into the database file.
// Main thread only. Until Open or OpenInMemory is called the store is an empty in-memory one, so
// headless code never needs a data directory.
class PlayerPrefs {
public:
    // Opens (creating it and the directory when missing) dataDir/prefs.db. When that fails the
    // error is logged and the store falls back to memory, so the game runs on without saving.
    static bool Open(const std::string& dataDir);
    static void OpenInMemory();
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
    static void Save();
};

}  // namespace Engine
