/*
 * Works out the folder anew on each call: the override first, then an absolute XDG_DATA_HOME, then
 * HOME, and the current directory when HOME is unset or empty. The folder is neither created nor
 * checked here.
 */
#include "engine/store/DataFolder.h"

#include <cstdlib>

namespace engine {

namespace {

constexpr const char* kGameFolder = "island-horror";

std::filesystem::path& Overridden() {
    static std::filesystem::path folder;
    return folder;
}

}  // namespace

std::filesystem::path DataFolder::Path() {
    if (!Overridden().empty()) return Overridden();
    const char* xdg = std::getenv("XDG_DATA_HOME");
    if (xdg && *xdg && std::filesystem::path(xdg).is_absolute()) return std::filesystem::path(xdg) / kGameFolder;
    const char* home = std::getenv("HOME");
    return std::filesystem::path(home && *home ? home : ".") / ".local" / "share" / kGameFolder;
}

void DataFolder::Override(std::filesystem::path folder) { Overridden() = std::move(folder); }

}  // namespace engine
