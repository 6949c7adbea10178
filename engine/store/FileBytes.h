#pragma once
// Reads a whole file into memory, refusing one larger than the caller allows, so a reader of
// untrusted files never takes in more than it can use. Only a regular file is read: a folder, a
// named pipe, a device or a socket at the path is refused at once, never waited on.
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace engine {

// False (with the reason in `error`) if the file is missing, unreadable, not a regular file or
// larger than maxBytes; `bytes` changes only on success.
bool ReadFileBytes(const std::filesystem::path& path, size_t maxBytes, std::vector<uint8_t>& bytes,
                   std::string* error = nullptr);
// The same into text.
bool ReadFileText(const std::filesystem::path& path, size_t maxBytes, std::string& text, std::string* error = nullptr);

}  // namespace engine
