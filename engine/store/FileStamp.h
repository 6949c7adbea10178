#pragma once
// What a file looked like when it was read (its size and modification time), so a reader that
// keeps what it parsed for the rest of the process sees when the file has changed since.
#include <cstdint>
#include <filesystem>

namespace engine {

struct FileStamp {
    std::uintmax_t size = 0;
    std::int64_t modified = 0;  // in the file clock's ticks
    bool exists = false;

    static FileStamp Of(const std::filesystem::path& path);
    bool operator==(const FileStamp&) const = default;
};

}  // namespace engine
