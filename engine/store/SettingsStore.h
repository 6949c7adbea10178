#pragma once
// The key-value settings store: whole numbers under text keys, kept in settings.json in the
// player's data folder (see DataFolder). The file is read at the first use after an engine
// starts; every SetInt writes it at once, atomically (see AtomicFile), so a crash or a full disk
// never leaves a broken file where a good one was. A damaged file, or anything at its path that
// is not a regular file, reads as empty, with one log line, and is replaced by the next write.
#include <string>

namespace engine {

class SettingsStore {
public:
    static int GetInt(const std::string& key, int defaultValue = 0);
    static void SetInt(const std::string& key, int value);
    static bool HasKey(const std::string& key);
    // Writes the values now (SetInt already does); false, with a log line, if the write failed.
    static bool Save();
    static std::string FilePath();
    // Forgets what was read, so the next use reads the file again. Run for every new engine.
    static void Reset();
};

}  // namespace engine
