#pragma once
// The folder where a player's data lives: $XDG_DATA_HOME/island-horror (~/.local/share when
// XDG_DATA_HOME is unset or not absolute). The settings store and the saves both live under it,
// never under the folder the game happened to be started from. A test or a front-end may put it
// elsewhere for the whole process.
#include <filesystem>

namespace engine {

class DataFolder {
public:
    static std::filesystem::path Path();
    // Puts the data folder at `folder` until Clear(); an empty path clears it too.
    static void Override(std::filesystem::path folder);
    static void Clear() { Override({}); }
};

}  // namespace engine
