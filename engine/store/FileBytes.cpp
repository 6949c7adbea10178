#include "engine/store/FileBytes.h"

#include <fstream>

namespace engine {

bool ReadFileBytes(const std::filesystem::path& path, size_t maxBytes, std::vector<uint8_t>& bytes, std::string* error) {
    auto fail = [&](const std::string& why) {
        if (error) *error = path.string() + ": " + why;
        return false;
    };
    std::ifstream in(path, std::ios::binary);
    if (!in) return fail("cannot open");
    // One byte past the limit tells "too large" apart from "exactly the limit".
    std::vector<uint8_t> read(maxBytes + 1);
    in.read(reinterpret_cast<char*>(read.data()), static_cast<std::streamsize>(read.size()));
    if (in.bad()) return fail("cannot read");
    auto count = static_cast<size_t>(in.gcount());
    if (count > maxBytes) return fail("larger than " + std::to_string(maxBytes) + " bytes");
    read.resize(count);
    bytes = std::move(read);
    return true;
}

}  // namespace engine
