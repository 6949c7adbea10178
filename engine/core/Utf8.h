#pragma once
// UTF-8 as the standard allows it: no overlong forms, no surrogates, nothing past U+10FFFF.
#include <string_view>

namespace engine::utf8 {

// The length of the character starting at `at` (1 to 4 bytes), or 0 if the bytes there are not one.
inline int SequenceLength(const char* at, const char* end) {
    if (at >= end) return 0;
    const auto lead = static_cast<unsigned char>(*at);
    if (lead < 0x80) return 1;
    int more = 0;
    unsigned char low = 0x80, high = 0xBF;  // the range of the first continuation byte
    if (lead >= 0xC2 && lead <= 0xDF) more = 1;
    else if (lead >= 0xE0 && lead <= 0xEF) more = 2, low = lead == 0xE0 ? 0xA0 : 0x80, high = lead == 0xED ? 0x9F : 0xBF;
    else if (lead >= 0xF0 && lead <= 0xF4) more = 3, low = lead == 0xF0 ? 0x90 : 0x80, high = lead == 0xF4 ? 0x8F : 0xBF;
    else return 0;
    for (int i = 1; i <= more; ++i) {
        const auto c = static_cast<unsigned char>(at + i < end ? at[i] : 0);
        if (c < (i == 1 ? low : 0x80) || c > (i == 1 ? high : 0xBF)) return 0;
    }
    return 1 + more;
}

inline bool Valid(std::string_view text) {
    for (const char* at = text.data(); at != text.data() + text.size();) {
        const int length = SequenceLength(at, text.data() + text.size());
        if (length == 0) return false;
        at += length;
    }
    return true;
}

}  // namespace engine::utf8
