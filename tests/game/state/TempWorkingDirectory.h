#pragma once
// Runs a test inside a fresh temporary working directory, so the relative save path never
// touches the repository; the directory goes when the test ends.
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

class TempWorkingDirectory {
public:
    TempWorkingDirectory() : previous_(std::filesystem::current_path()) {
        std::string pattern = (std::filesystem::temp_directory_path() / "save-test-XXXXXX").string();
        if (!mkdtemp(pattern.data())) std::abort();
        path_ = pattern;
        std::filesystem::current_path(path_);
    }
    ~TempWorkingDirectory() {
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
