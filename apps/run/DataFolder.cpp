/*
 * Moves the whole process into one run's data folder and back. Open records the old working
 * directory and XDG_DATA_HOME before changing them, and the destructor restores both. Resolve
 * builds on the game's folder, so it needs a successful Open first.
 */
#include "DataFolder.h"

#include <cstdlib>
#include <system_error>

#include "engine/store/SettingsStore.h"

namespace runner {

namespace fs = std::filesystem;

bool DataFolder::Open(const std::string& root, std::string& why) {
    std::error_code ec;
    previousDirectory_ = fs::current_path(ec);
    if (root.empty()) {
        std::string pattern = (fs::temp_directory_path(ec) / "run-data-XXXXXX").string();
        // mkdtemp replaces the X's in `pattern` itself, which then holds the real folder's name.
        if (!mkdtemp(pattern.data())) {
            why = "cannot make a fresh data folder under " + fs::temp_directory_path(ec).string();
            return false;
        }
        root_ = pattern;
        fresh_ = true;
    } else {
        // Made absolute while the old working directory still holds, as a relative path would mean
        // another place after the change below.
        root_ = fs::absolute(root, ec);
        fs::create_directories(root_, ec);
        if (!fs::is_directory(root_, ec)) {
            why = "--data " + root + " is not a folder the run can use";
            return false;
        }
    }
    if (const char* xdg = std::getenv("XDG_DATA_HOME")) {
        hadXdg_ = true;
        previousXdg_ = xdg;
    }
    setenv("XDG_DATA_HOME", root_.c_str(), 1);
    // Set before the steps that can still fail, so the destructor undoes the environment after a
    // failed Open too.
    open_ = true;
    game_ = fs::path(engine::SettingsStore::FilePath()).parent_path();
    fs::create_directories(game_, ec);
    fs::current_path(game_, ec);
    if (ec) {
        why = "cannot work in the data folder " + game_.string() + ": " + ec.message();
        return false;
    }
    return true;
}

DataFolder::~DataFolder() {
    if (!open_) return;
    std::error_code ec;
    fs::current_path(previousDirectory_, ec);
    if (hadXdg_) setenv("XDG_DATA_HOME", previousXdg_.c_str(), 1);
    else unsetenv("XDG_DATA_HOME");
    if (fresh_) fs::remove_all(root_, ec);
}

bool DataFolder::Resolve(const std::string& relative, fs::path& out, std::string& why) const {
    const fs::path path(relative);
    if (relative.empty() || path.is_absolute()) {
        why = "\"" + relative + "\" is not a path inside the data folder";
        return false;
    }
    // Checked after folding: "a/../b" becomes "b" and passes, while "a/../../b" becomes "../b" and
    // is refused.
    for (const fs::path& part : path.lexically_normal())
        if (part == "..") {
            why = "\"" + relative + "\" leads outside the data folder";
            return false;
        }
    out = game_ / path;
    return true;
}

}  // namespace runner
