#pragma once
// Replaces a file's content as a whole: the bytes go to a temporary file beside the target
// (<target>.<pid>-<n>.tmp, a new name for every write, created exclusively), are flushed to the
// disk, and the temporary is then renamed over the target. A crash, a full disk or an unwritable
// folder at any point leaves the previous file as it was; a reader sees the old file or the new
// one whole, even while other processes write the same target. A temporary left by a writer that
// was killed is cleared by the next successful write.
#include <cstdint>
#include <filesystem>
#include <span>
#include <string>

namespace engine {

class AtomicFile {
public:
    // False (with the reason in `error`) if the file could not be replaced; no temporary is left.
    static bool Write(const std::filesystem::path& target, std::span<const uint8_t> bytes, std::string* error = nullptr);
};

}  // namespace engine
