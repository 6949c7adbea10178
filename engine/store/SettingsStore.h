#pragma once
// The key-value settings store: whole numbers under text keys, kept in
// $XDG_DATA_HOME/island-horror/settings.json (~/.local/share when XDG_DATA_HOME is unset or not
// absolute). The file is read at the first use after an engine starts; every SetInt writes it
// at once, atomically (a temporary file beside it, flushed, then renamed over it), so a crash
// or a full disk never leaves a broken file where a good one was. A damaged file reads as
// empty, with one log line, and is replaced by the next write.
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
