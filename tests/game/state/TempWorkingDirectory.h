#pragma once
// Runs a test inside a fresh temporary folder that is both the working directory and the data
// folder, so saves (Saves/saveGame.bin under the data folder) and settings never touch the
// repository or the user's own data; the folder goes when the test ends.
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/store/DataFolder.h"

class TempWorkingDirectory {
public:
    TempWorkingDirectory() : previous_(std::filesystem::current_path()) {
        std::string pattern = (std::filesystem::temp_directory_path() / "save-test-XXXXXX").string();
        if (!mkdtemp(pattern.data())) std::abort();
        path_ = pattern;
        std::filesystem::current_path(path_);
        engine::DataFolder::Override(path_);
    }
    ~TempWorkingDirectory() {
        engine::DataFolder::Clear();
        std::filesystem::current_path(previous_);
        std::error_code ec;
        std::filesystem::permissions(path_, std::filesystem::perms::owner_all, ec);
        std::filesystem::remove_all(path_, ec);
    }
    TempWorkingDirectory(const TempWorkingDirectory&) = delete;
    TempWorkingDirectory& operator=(const TempWorkingDirectory&) = delete;

    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path previous_;
    std::filesystem::path path_;
};
