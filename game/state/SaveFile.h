#pragma once
// The save file as SavedGame, GameLoader and the start-up prompt see it: directory + "/" + name +
// ".bin" under the working directory, present or not, written and read whole.
#include <filesystem>
#include <string>

#include "game/state/SaveGameData.h"

namespace game {

class SaveFile {
public:
    // A real save is under 1 kB; anything far larger is not one of ours and is not read in.
    static constexpr size_t maxBytes = 64 * 1024;

    static std::filesystem::path Path(const std::string& directory, const std::string& name);
    // A save exists exactly when a file exists at the path; its content is not examined.
    static bool Exists(const std::string& directory, const std::string& name);
    // Creates the directory if needed, then replaces the file atomically: a failed save leaves
    // the previous file as it was.
    static bool Write(const std::string& directory, const std::string& name, const SaveGameData& data,
                      std::string* error = nullptr);
    // Fills `data` only if the whole file is a valid record.
    static bool Read(const std::string& directory, const std::string& name, SaveGameData& data,
                     std::string* error = nullptr);
};

}  // namespace game
