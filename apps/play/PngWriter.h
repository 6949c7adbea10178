#pragma once
// Writes an 8-bit RGB image as PNG. The image data is stored uncompressed (deflate's stored
// blocks), which every reader accepts and needs no compression library.
#include <cstdint>
#include <string>
#include <vector>

namespace play {

class PngWriter {
public:
    // `rgb` holds the rows top first, three bytes a pixel. False with the reason in `error`.
    static bool Write(const std::string& path, int width, int height, const std::vector<uint8_t>& rgb,
                      std::string& error);
    static std::vector<uint8_t> Encode(int width, int height, const std::vector<uint8_t>& rgb);
};

}  // namespace play
