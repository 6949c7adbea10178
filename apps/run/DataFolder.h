#pragma once
// The run's data folder: the root of the settings store (XDG_DATA_HOME) and, inside it, the
// game's own folder, which becomes the working directory so that every file the game keeps
// (settings, saves) lands there and nowhere else. A folder given with --data is kept; without
// one the run gets a fresh folder that is removed when it ends, so runs never share files.
#include <filesystem>
#include <string>

namespace runner {

class DataFolder {
public:
    DataFolder() = default;
    DataFolder(const DataFolder&) = delete;
    DataFolder& operator=(const DataFolder&) = delete;
    // Puts back the working directory and XDG_DATA_HOME; removes a fresh folder.
    ~DataFolder();

    // `root` empty: a fresh folder. False with why when it cannot be made.
    bool Open(const std::string& root, std::string& why);
    // The game's folder, where expect-file looks.
    const std::filesystem::path& gameFolder() const { return game_; }
    // `relative` under the game's folder; false with why when it is absolute or leads outside.
    bool Resolve(const std::string& relative, std::filesystem::path& out, std::string& why) const;

private:
    std::filesystem::path root_, game_, previousDirectory_;
    std::string previousXdg_;
    bool hadXdg_ = false;
    bool fresh_ = false;
    bool open_ = false;
};

}  // namespace runner
