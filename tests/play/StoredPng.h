/*
 * Decodes in one pass that stops at the first problem: the signature, then the chunks, then the
 * joined deflate stream, then the rows, whose pixels land in the inherited rgb. Failures are
 * reported through the error string rather than thrown, so a caller looks at error before trusting
 * the picture.
 */
#pragma once
// Reads back the PNG files play writes (RGB, 8 bits, deflate's stored blocks, no row filters),
// checking each chunk's CRC, so the tests see exactly the pixels that were written.
#include <cstdint>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "Picture.h"

namespace play_test {

struct StoredPng : Picture {
    std::string error;

    static StoredPng Decode(const std::vector<uint8_t>& file) {
        StoredPng png;
        // Drops pixels gathered so far but keeps any width and height already read; error stays
        // empty on success.
        auto fail = [&](const std::string& why) {
            png.error = why;
            png.rgb.clear();
            return png;
        };
        static const uint8_t signature[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
        if (file.size() < 8 || !std::equal(signature, signature + 8, file.begin())) return fail("not a PNG");
        auto u32 = [&](size_t at) {
            return uint32_t(file[at]) << 24 | uint32_t(file[at + 1]) << 16 | uint32_t(file[at + 2]) << 8 | file[at + 3];
        };
        std::vector<uint8_t> z;
        // 12 bytes is the smallest chunk: length, type and CRC of 4 each, around n bytes of data.
        for (size_t at = 8; at + 12 <= file.size();) {
            uint32_t n = u32(at);
            if (at + 12 + n > file.size()) return fail("chunk runs past the end");
            std::string type(file.begin() + long(at + 4), file.begin() + long(at + 8));
            uint32_t crc = 0xFFFFFFFFu;
            // The CRC covers type and data but not the length.
            for (size_t i = at + 4; i < at + 8 + n; ++i) {
                crc ^= file[i];
                for (int k = 0; k < 8; ++k) crc = crc & 1 ? 0xEDB88320u ^ (crc >> 1) : crc >> 1;
            }
            if ((crc ^ 0xFFFFFFFFu) != u32(at + 8 + n)) return fail("bad CRC in " + type);
            if (type == "IHDR") {
                png.width = int(u32(at + 8));
                png.height = int(u32(at + 12));
                if (file[at + 16] != 8 || file[at + 17] != 2) return fail("not 8-bit RGB");
            } else if (type == "IDAT") {
                // A deflate stream may be split between IDAT chunks at any byte, so blocks are
                // parsed only after joining.
                z.insert(z.end(), file.begin() + long(at + 8), file.begin() + long(at + 8 + n));
            }
            at += 12 + n;
        }
        std::vector<uint8_t> raw;
        for (size_t at = 2; at < z.size();) {  // after the zlib header
            uint8_t head = z[at];
            if ((head & 6) != 0) return fail("compressed block");
            // Five bytes precede the data: the header, the length low byte first, and its
            // complement.
            size_t n = z[at + 1] | size_t(z[at + 2]) << 8;
            raw.insert(raw.end(), z.begin() + long(at + 5), z.begin() + long(at + 5 + n));
            at += 5 + n;
            if (head & 1) break;
        }
        size_t row = size_t(png.width) * 3;
        // Each row carries a leading filter byte: a 2 x 2 picture needs (6 + 1) * 2 = 14 bytes.
        if (raw.size() != (row + 1) * size_t(png.height)) return fail("wrong amount of image data");
        for (int y = 0; y < png.height; ++y) {
            if (raw[(row + 1) * size_t(y)] != 0) return fail("filtered row");
            auto from = raw.begin() + long((row + 1) * size_t(y) + 1);
            png.rgb.insert(png.rgb.end(), from, from + long(row));
        }
        return png;
    }

    // A file that cannot be opened yields no bytes, so it reports "not a PNG".
    static StoredPng Read(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        return Decode(bytes);
    }
};

}  // namespace play_test
