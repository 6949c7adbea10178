/*
 * Splits UTF-8 text into lines no wider than a given width, as far as single letters allow. Break
 * takes the text paragraph by paragraph, has Pieces cut each one where a line may end, and fills
 * lines greedily with those pieces. The caller's measure function decides all widths, so the code
 * knows nothing of fonts.
 */
#include "apps/play/LineBreaker.h"

namespace play {

namespace {

// The count of leading one bits gives the length: 0xE4 is 1110 0100, so 0xE4 >> 4 is 0xE and the
// character takes three bytes.
size_t CodepointLength(unsigned char lead) {
    if (lead < 0x80) return 1;
    if ((lead >> 5) == 0x6) return 2;
    if ((lead >> 4) == 0xE) return 3;
    if ((lead >> 3) == 0x1E) return 4;
    return 1;  // a stray byte stands alone
}

// Joins the payload bits without checking the continuation bytes; s must not be empty. E4 B8 AD
// gives 0x4000 | 0xE00 | 0x2D = 0x4E2D.
char32_t Decode(std::string_view s) {
    auto b = [&](size_t i) { return static_cast<char32_t>(static_cast<unsigned char>(s[i])); };
    switch (s.size()) {
        case 2: return ((b(0) & 0x1F) << 6) | (b(1) & 0x3F);
        case 3: return ((b(0) & 0x0F) << 12) | ((b(1) & 0x3F) << 6) | (b(2) & 0x3F);
        case 4: return ((b(0) & 0x07) << 18) | ((b(1) & 0x3F) << 12) | ((b(2) & 0x3F) << 6) | (b(3) & 0x3F);
        default: return b(0);
    }
}

// Ideographs, kana, CJK punctuation and full-width forms: a line may break on either side.
bool Ideographic(char32_t c) {
    return (c >= 0x2E80 && c <= 0x9FFF) || (c >= 0xF900 && c <= 0xFAFF) || (c >= 0xFE30 && c <= 0xFE4F) ||
           (c >= 0xFF00 && c <= 0xFFEF) || (c >= 0x20000 && c <= 0x2FFFF);
}

bool ClosingPunctuation(char32_t c) {
    // The loop also visits the literal's terminating zero, hence the test that keeps a NUL
    // character from counting as punctuation.
    for (char32_t p : U"，。！？、；：）》」』”’…,.!?;:)")
        if (c == p && c != 0) return true;
    return false;
}

std::string Trimmed(std::string_view s) {
    size_t a = s.find_first_not_of(' '), b = s.find_last_not_of(' ');
    return a == std::string_view::npos ? std::string() : std::string(s.substr(a, b - a + 1));
}

}  // namespace

// The pieces are views into text, which must outlive them, and joined together they give it back
// whole. "ab, cd" becomes "ab,", " " and "cd".
std::vector<std::string_view> LineBreaker::Pieces(std::string_view text) {
    std::vector<std::string_view> pieces;
    size_t start = 0, i = 0;
    enum { None, Word, Space } run = None;
    auto cut = [&](size_t at) {
        if (at > start) pieces.push_back(text.substr(start, at - start));
        start = at;
    };
    while (i < text.size()) {
        // A sequence cut short by the end of the text is limited to the bytes that are left.
        size_t n = std::min(CodepointLength(static_cast<unsigned char>(text[i])), text.size() - i);
        char32_t c = Decode(text.substr(i, n));
        // Tested before Ideographic, whose ranges also hold marks such as U+3002 and U+FF0C and
        // would cut in front of them.
        if (ClosingPunctuation(c)) {
            i += n;  // stays with whatever came before it
            continue;
        }
        if (Ideographic(c)) {
            cut(i);
            // None makes whatever follows start a new piece, even a Latin letter right after an
            // ideograph.
            run = None;
        } else if ((c == ' ') != (run == Space) || run == None) {
            cut(i);
            run = c == ' ' ? Space : Word;
        }
        i += n;
    }
    cut(text.size());
    return pieces;
}

std::vector<std::string> LineBreaker::Break(const std::string& utf8, float width, const Measure& measure) {
    std::vector<std::string> lines;
    std::string_view all(utf8);
    for (size_t from = 0;;) {
        size_t end = all.find('\n', from);
        std::string_view paragraph = all.substr(from, end == std::string_view::npos ? std::string_view::npos : end - from);
        if (width <= 0) {
            lines.emplace_back(paragraph);
        } else {
            std::string line;
            auto place = [&](std::string_view piece) {
                std::string tried = line + std::string(piece);
                // Measured without outer spaces, so a space at the end of a line does not push it
                // over the width.
                if (line.empty() || measure(Trimmed(tried)) <= width) {
                    line = line.empty() ? Trimmed(piece) : tried;
                    return true;
                }
                lines.push_back(Trimmed(line));
                line = Trimmed(piece);
                return false;
            };
            for (std::string_view piece : Pieces(paragraph)) {
                place(piece);
                // A word wider than the whole line is cut between its letters.
                while (!line.empty() && measure(line) > width) {
                    // At least one character is taken even if it is too wide, so each round gets
                    // shorter. With letters 10 wide and a width of 35, "abcdefgh" becomes "abc",
                    // "def" and "gh".
                    size_t fit = 0, next = 0;
                    while (next < line.size()) {
                        size_t n = CodepointLength(static_cast<unsigned char>(line[next]));
                        if (fit > 0 && measure(std::string_view(line).substr(0, next + n)) > width) break;
                        next += n;
                        fit = next;
                    }
                    // What is left is one character that cannot be cut; it stays in `line` for the
                    // push after the loop.
                    if (fit >= line.size()) break;
                    lines.push_back(line.substr(0, fit));
                    line = Trimmed(line.substr(fit));
                }
            }
            lines.push_back(Trimmed(line));
        }
        // Text that ends in a newline goes round once more with an empty paragraph and so gets an
        // empty last line.
        if (end == std::string_view::npos) break;
        from = end + 1;
    }
    return lines;
}

}  // namespace play
