#include "engine/store/FileBytes.h"

#include <fstream>

namespace engine {

bool ReadFileBytes(const std::filesystem::path& path, size_t maxBytes, std::vector<uint8_t>& bytes, std::string* error) {
    auto fail = [&](const std::string& why) {
        if (error) *error = path.string() + ": " + why;
        return false;
    };
    std::ifstream in(path, std::ios::binary | std::ios::ate);
    if (!in) return fail("cannot open");
    const std::streamoff size = in.tellg();
    if (size < 0) return fail("cannot read");
    if (static_cast<uint64_t>(size) > maxBytes) return fail("larger than " + std::to_string(maxBytes) + " bytes");
    std::vector<uint8_t> read(static_cast<size_t>(size));
    in.seekg(0);
    in.read(reinterpret_cast<char*>(read.data()), size);
    if (in.gcount() != size) return fail("cannot read");
    bytes = std::move(read);
    return true;
}

}  // namespace engine
