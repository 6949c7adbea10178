#pragma once
// Reads a whole file into memory, refusing one larger than the caller allows, so a reader of
// untrusted files never takes in more than it can use.
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace engine {

// False (with the reason in `error`) if the file is missing, unreadable or larger than maxBytes.
bool ReadFileBytes(const std::filesystem::path& path, size_t maxBytes, std::vector<uint8_t>& bytes,
                   std::string* error = nullptr);

}  // namespace engine
