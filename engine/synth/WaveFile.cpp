/*
 * Turns mono float samples into a 16-bit PCM WAV and parses WAV files back into floats, holding
 * the whole file in one string either way. Write puts a 44-byte header before the samples. Read
 * walks the chunks from byte 12 and returns at the first "data" chunk, decoding it by the format
 * remembered from "fmt ", which must therefore come earlier.
 */
#include "engine/synth/WaveFile.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <fstream>

namespace engine::synth {

namespace {
void Put32(std::string& s, uint32_t v) { s.append(reinterpret_cast<const char*>(&v), 4); }
void Put16(std::string& s, uint16_t v) { s.append(reinterpret_cast<const char*>(&v), 2); }
// Copies the bytes because a field may sit at an unaligned address.
uint32_t Get32(const char* p) {
    uint32_t v;
    std::memcpy(&v, p, 4);
    return v;
}
uint16_t Get16(const char* p) {
    uint16_t v;
    std::memcpy(&v, p, 2);
    return v;
}
}  // namespace

bool WaveFile::Write(const std::string& path, const std::vector<float>& mono, int rate) {
    std::string s = "RIFF";
    uint32_t data = static_cast<uint32_t>(mono.size() * 2);
    // Counts what follows this field: 36 header bytes plus the samples, so 100 samples give 236.
    Put32(s, 36 + data);
    s += "WAVEfmt ";
    Put32(s, 16), Put16(s, 1), Put16(s, 1), Put32(s, rate), Put32(s, rate * 2), Put16(s, 2), Put16(s, 16);
    s += "data";
    Put32(s, data);
    // Clamping first keeps the product within int16_t: 2.0 is stored as 32767, -1.0 as -32767.
    for (float x : mono) Put16(s, static_cast<uint16_t>(static_cast<int16_t>(std::lround(std::clamp(x, -1.0f, 1.0f) * 32767))));
    std::ofstream out(path, std::ios::binary);
    out.write(s.data(), static_cast<std::streamsize>(s.size()));
    return static_cast<bool>(out);
}

// Samples are appended to `out`, so pass a fresh WaveFile.
bool WaveFile::Read(const std::string& path, WaveFile& out, std::string& error) {
    std::ifstream in(path, std::ios::binary);
    std::string s((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (s.size() < 12 || s.compare(0, 4, "RIFF") != 0 || s.compare(8, 4, "WAVE") != 0) {
        error = path + ": not a WAV file";
        return false;
    }
    int format = 0, bits = 0;
    for (size_t at = 12; at + 8 <= s.size();) {
        uint32_t size = Get32(&s[at + 4]);
        const char* body = &s[at + 8];
        size_t have = std::min<size_t>(size, s.size() - at - 8);  // a recording still open may say more
        if (s.compare(at, 4, "fmt ") == 0 && have >= 16) {
            format = Get16(body), out.channels = Get16(body + 2), out.rate = static_cast<int>(Get32(body + 4)), bits = Get16(body + 14);
            if (format == 0xFFFE && have >= 26) format = Get16(body + 24);
        } else if (s.compare(at, 4, "data") == 0) {
            if (format == 1 && bits == 16) {
                // Dividing by 32768 maps -32768 to exactly -1; a written 1.0 returns as
                // 32767/32768.
                for (size_t i = 0; i + 2 <= have; i += 2) out.samples.push_back(static_cast<int16_t>(Get16(body + i)) / 32768.0f);
            } else if (format == 3 && bits == 32) {
                for (size_t i = 0; i + 4 <= have; i += 4) {
                    float f;
                    std::memcpy(&f, body + i, 4);
                    out.samples.push_back(f);
                }
            } else {
                error = path + ": only 16-bit PCM and 32-bit float WAV are read";
                return false;
            }
            return out.channels > 0;
        }
        // Chunks are padded to even length: size 5 advances 14 bytes.
        at += 8 + size + (size & 1);
    }
    error = path + ": no data";
    return false;
}

}  // namespace engine::synth
