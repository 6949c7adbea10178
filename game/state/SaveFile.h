#pragma once
// The save file as SavedGame, GameLoader and the start-up prompt see it: directory + "/" + name +
// ".bin" (Saves/saveGame.bin) under the player's data folder, beside the settings (see
// engine::DataFolder), whatever folder the game was started from; present or not, written and
// read whole.
#include <filesystem>
#include <string>

#include "engine/store/NrbfReader.h"
#include "game/state/SaveGameData.h"

namespace game {

class SaveFile {
public:
    // A real save is under 1 kB; a file past the reader's cap is not read in at all.
    static constexpr size_t maxBytes = engine::NrbfReader::maxStreamBytes;

    // The save folder `directory` inside the data folder.
    static std::filesystem::path Folder(const std::string& directory);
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
