#pragma once
// Paths in a temporary folder that is this test process's own, removed when the process ends:
// test programs of several checkouts, or several cases of one, may run at the same time.
#include <filesystem>
#include <string>
#include <system_error>

#include <unistd.h>

namespace play_test {

inline std::filesystem::path TempPath(const std::string& name) {
    static const struct Folder {
        Folder() : dir(std::filesystem::temp_directory_path() / ("play_tests_" + std::to_string(getpid()))) {
            std::filesystem::create_directories(dir);
        }
        ~Folder() {
            std::error_code ignored;
            std::filesystem::remove_all(dir, ignored);
        }
        std::filesystem::path dir;
    } folder;
    return folder.dir / name;
}

}  // namespace play_test
