/*
 * Finds, writes and reads the save as one block of bytes, leaving the format to SaveGameData and
 * the disk work to the store helpers. Paths are built from directory and name on each call, and a
 * failed read or write returns false with an optional message.
 */
#include "game/state/SaveFile.h"

#include <system_error>

#include "engine/store/AtomicFile.h"
#include "engine/store/DataFolder.h"
#include "engine/store/FileBytes.h"

namespace game {

std::filesystem::path SaveFile::Folder(const std::string& directory) { return engine::DataFolder::Path() / directory; }

std::filesystem::path SaveFile::Path(const std::string& directory, const std::string& name) {
    return Folder(directory) / (name + ".bin");
}

// With the error_code overload a failed lookup counts as no save instead of throwing; a directory
// at that path is no save either.
bool SaveFile::Exists(const std::string& directory, const std::string& name) {
    std::error_code ec;
    return std::filesystem::is_regular_file(Path(directory, name), ec);
}

bool SaveFile::Write(const std::string& directory, const std::string& name, const SaveGameData& data,
                     std::string* error) {
    std::error_code ec;
    const std::filesystem::path folder = Folder(directory);
    if (!std::filesystem::is_directory(folder, ec)) {
        std::filesystem::create_directories(folder, ec);
        // The second test catches a path that is still not a directory although creating it
        // reported no error.
        if (ec || !std::filesystem::is_directory(folder, ec)) {
            if (error) *error = "cannot create directory " + folder.string() + (ec ? ": " + ec.message() : "");
            return false;
        }
    }
    const std::vector<uint8_t> bytes = data.ToBytes();
    return AtomicFile::Write(Path(directory, name), bytes, error);
}

bool SaveFile::Read(const std::string& directory, const std::string& name, SaveGameData& data, std::string* error) {
    std::vector<uint8_t> bytes;
    const std::filesystem::path path = Path(directory, name);
    if (!ReadFileBytes(path, maxBytes, bytes, error)) return false;
    std::string why;
    if (SaveGameData::FromBytes(bytes, data, &why)) return true;
    if (error) *error = path.string() + ": " + why;
    return false;
}

}  // namespace game
