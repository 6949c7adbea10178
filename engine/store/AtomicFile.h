#pragma once
// Replaces a file's content as a whole: the bytes go to a temporary file beside the target, are
// flushed to the disk, and the temporary is then renamed over the target. A crash, a full disk or
// an unwritable folder at any point leaves the previous file as it was.
#include <cstdint>
#include <filesystem>
#include <span>
#include <string>

namespace engine {

class AtomicFile {
public:
    // False (with the reason in `error`) if the file could not be replaced; no temporary is left.
    static bool Write(const std::filesystem::path& target, std::span<const uint8_t> bytes, std::string* error = nullptr);
    // Where the new content waits before the rename.
    static std::filesystem::path TemporaryPath(const std::filesystem::path& target);
};

}  // namespace engine
