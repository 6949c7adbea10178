/*
 * Parses JSON in one forward pass and reports each value to a JsonBuilder, which builds the result
 * in the arena. Value reads one value or opens a container, MoreToCome deals with the comma or
 * bracket after it, and Read alternates the two until the root is complete. Nesting lives on a
 * stack in the heap, not in recursion, so deep input does not deepen the call stack. All steps
 * share one cursor, and a failure reports the byte where it stands. Texts without escapes are
 * views into the input, which must therefore outlive the values.
 */
#include "engine/data/JsonReader.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "engine/core/Utf8.h"
#include "engine/data/JsonBuilder.h"

namespace engine {

namespace {

// The bytes a text holds as they are; the quote, the backslash, control characters and the start
// of a multi-byte character each need a closer look.
constexpr std::array<bool, 256> kPlain = [] {
    std::array<bool, 256> plain{};
    for (int c = 0x20; c < 0x80; ++c) plain[static_cast<size_t>(c)] = c != '"' && c != '\\';
    return plain;
}();

class Reader {
public:
    Reader(std::string_view text, JsonArena& arena)
        : begin_(text.data()), at_(text.data()), end_(text.data() + text.size()), arena_(arena), builder_(arena) {}

    const JsonValue& Read();

private:
    enum class Open : uint8_t { List, Object };

    // Reads one value; false when it opened a list or an object that is not empty, whose
    // elements come next.
    bool Value();
    // After a value: closes what ends here; false once the root is done.
    bool MoreToCome();
    void Key();
    std::string_view Text();
    std::string_view EscapedText(const char* start);
    void Number();
    void Literal(std::string_view word);
    void Utf8Sequence();
    unsigned Hex4();

    void SkipSpace() {
        while (at_ != end_ && (*at_ == ' ' || *at_ == '\n' || *at_ == '\r' || *at_ == '\t')) ++at_;
    }
    // Spaces are skipped even when the character does not match, so a following Expected names the
    // offending character and not the gap before it.
    bool Next(char c) {
        SkipSpace();
        if (at_ == end_ || *at_ != c) return false;
        ++at_;
        return true;
    }
    uint32_t Place() const { return static_cast<uint32_t>(at_ - begin_); }
    // The offset reported is wherever the cursor stands, so callers that have read too far step
    // back first.
    [[noreturn]] void Fail(const std::string& what) const { throw JsonSyntaxError(what, static_cast<size_t>(at_ - begin_)); }
    [[noreturn]] void Expected(const std::string& what) const;

    const char* const begin_;
    const char* at_;
    const char* const end_;
    JsonArena& arena_;
    JsonBuilder builder_;
    // Holds only containers with contents still to come, innermost last; it is pushed and popped
    // in step with the builder's start and end events.
    std::vector<Open> open_;
    // Kept between texts so its capacity is reused; finished texts are copied out of it.
    std::string unescaped_;
};

const JsonValue& Reader::Read() {
    // A byte-order mark before the text is allowed, and is not part of it.
    if (end_ - at_ >= 3 && std::string_view(at_, 3) == "\xEF\xBB\xBF") at_ += 3;
    // For [1,[2]] the inner loop opens the list and reads 1, MoreToCome takes the comma, the inner
    // loop opens the second list and reads 2, and MoreToCome then closes both lists and ends the
    // parse.
    do
        while (!Value()) {}
    while (MoreToCome());
    SkipSpace();
    // Only white space may follow the root.
    if (at_ != end_) Expected("the end of the text");
    return builder_.Root();
}

bool Reader::Value() {
    SkipSpace();
    if (at_ == end_) Expected("a value");
    const uint32_t place = Place();
    switch (*at_) {
        case '{':
            ++at_;
            builder_.StartObject(place);
            // An empty object is complete at once and never goes on the stack, so it counts as a
            // finished value.
            if (Next('}')) {
                builder_.EndObject();
                return true;
            }
            open_.push_back(Open::Object);
            // The name is read here, and after each comma in MoreToCome, so Value always starts at
            // a value and need not know what surrounds it.
            Key();
            return false;
        case '[':
            ++at_;
            builder_.StartList(place);
            if (Next(']')) {
                builder_.EndList();
                return true;
            }
            open_.push_back(Open::List);
            return false;
        case '"': builder_.Text(place, Text()); return true;
        case 't': Literal("true"), builder_.Bool(place, true); return true;
        case 'f': Literal("false"), builder_.Bool(place, false); return true;
        case 'n': Literal("null"), builder_.Null(place); return true;
        default:
            if (*at_ == '-' || (*at_ >= '0' && *at_ <= '9')) {
                Number();
                return true;
            }
            Expected("a value");
    }
}

bool Reader::MoreToCome() {
    // One value can end several containers, as the 2 in [1,[2]] does, hence the loop.
    while (!open_.empty()) {
        const bool object = open_.back() == Open::Object;
        // A comma commits to another element, so a trailing one is refused: in [1,] Value then
        // meets the bracket, and in an object Key finds no quote.
        if (Next(',')) {
            if (object) Key();
            return true;
        }
        if (!Next(object ? '}' : ']')) Expected(object ? "',' or '}' after a member" : "',' or ']' after an element");
        object ? builder_.EndObject() : builder_.EndList();
        open_.pop_back();
    }
    return false;
}

void Reader::Key() {
    SkipSpace();
    if (at_ == end_ || *at_ != '"') Expected("a member name in quotes");
    // Taken before Text moves the cursor past the name.
    const uint32_t place = Place();
    builder_.Key(place, Text());
    if (!Next(':')) Expected("':' after a member name");
}

std::string_view Reader::Text() {
    const char* start = ++at_;
    for (;;) {
        while (at_ != end_ && kPlain[static_cast<unsigned char>(*at_)]) ++at_;
        if (at_ == end_) Fail("a text without its closing quote");
        const unsigned char c = static_cast<unsigned char>(*at_);
        // The length is measured up to the closing quote, and only then does the cursor step over
        // it.
        if (c == '"') return {start, static_cast<size_t>(at_++ - start)};
        if (c == '\\') return EscapedText(start);
        if (c < 0x20) Fail("a control character in a text (write it as an escape)");
        Utf8Sequence();
    }
}

// The rare text with escapes is written out into the arena.
std::string_view Reader::EscapedText(const char* start) {
    // Starts with the part already scanned; the cursor still stands on the first backslash, which
    // the loop handles next.
    unescaped_.assign(start, at_);
    while (at_ != end_) {
        const unsigned char c = static_cast<unsigned char>(*at_);
        if (c == '"') {
            ++at_;
            return arena_.Copy(std::string_view(unescaped_));
        }
        if (c < 0x20) Fail("a control character in a text (write it as an escape)");
        if (c >= 0x80) {
            const char* from = at_;
            Utf8Sequence();
            unescaped_.append(from, at_);
            continue;
        }
        ++at_;
        if (c != '\\') {
            unescaped_ += static_cast<char>(c);
            continue;
        }
        // A backslash as the last byte leaves the loop and is reported as a missing closing quote.
        if (at_ == end_) break;
        switch (*at_++) {
            case '"': unescaped_ += '"'; break;
            case '\\': unescaped_ += '\\'; break;
            case '/': unescaped_ += '/'; break;
            case 'b': unescaped_ += '\b'; break;
            case 'f': unescaped_ += '\f'; break;
            case 'n': unescaped_ += '\n'; break;
            case 'r': unescaped_ += '\r'; break;
            case 't': unescaped_ += '\t'; break;
            case 'u': {
                unsigned code = Hex4();
                // Half a surrogate pair is no character and has no UTF-8 form, so it is refused on
                // either side.
                if (code >= 0xDC00 && code <= 0xDFFF) Fail("a \\u escape of a lone low surrogate");
                if (code >= 0xD800 && code <= 0xDBFF) {
                    if (end_ - at_ < 2 || at_[0] != '\\' || at_[1] != 'u') Fail("a high surrogate without its low half");
                    at_ += 2;
                    const unsigned low = Hex4();
                    if (low < 0xDC00 || low > 0xDFFF) Fail("a high surrogate without its low half");
                    code = 0x10000 + ((code - 0xD800) << 10) + (low - 0xDC00);
                }
                if (code < 0x80) {
                    unescaped_ += static_cast<char>(code);
                } else if (code < 0x800) {
                    unescaped_ += static_cast<char>(0xC0 | (code >> 6));
                    unescaped_ += static_cast<char>(0x80 | (code & 0x3F));
                } else if (code < 0x10000) {
                    unescaped_ += static_cast<char>(0xE0 | (code >> 12));
                    unescaped_ += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
                    unescaped_ += static_cast<char>(0x80 | (code & 0x3F));
                } else {
                    unescaped_ += static_cast<char>(0xF0 | (code >> 18));
                    unescaped_ += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
                    unescaped_ += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
                    unescaped_ += static_cast<char>(0x80 | (code & 0x3F));
                }
                break;
            }
            // The cursor is already past the letter after the backslash; stepping back makes the
            // message point at it.
            default: --at_, Fail("an unknown escape in a text");
        }
    }
    Fail("a text without its closing quote");
}

unsigned Reader::Hex4() {
    unsigned code = 0;
    // The cursor moves with the count, so a failure points at the bad digit and success ends just
    // past the fourth.
    for (int i = 0; i < 4; ++i, ++at_) {
        if (at_ == end_) Fail("a \\u escape without its four hex digits");
        const char c = *at_;
        const int digit = c >= '0' && c <= '9' ? c - '0' : c >= 'a' && c <= 'f' ? c - 'a' + 10 : c >= 'A' && c <= 'F' ? c - 'A' + 10 : -1;
        if (digit < 0) Fail("a \\u escape without its four hex digits");
        code = code * 16 + static_cast<unsigned>(digit);
    }
    return code;
}

// One character of two to four bytes, checked as UTF-8 allows it.
void Reader::Utf8Sequence() {
    const int length = utf8::SequenceLength(at_, end_);
    // Callers come here only for bytes from 0x80 up, which never begin a one-byte character, so
    // anything below 2 is the 0 of a malformed sequence.
    if (length < 2) Fail("a text that is not UTF-8");
    at_ += length;
}

// Reads the number as a whole mantissa and a power of ten: 12.5e3 gives mantissa 125 and scale -1
// + 3 = 2, so 125 * 100 = 12500. Numbers without fraction or exponent become integers where they
// fit; the rest become doubles.
void Reader::Number() {
    const char* start = at_;
    const uint32_t place = Place();
    const bool negative = *at_ == '-';
    if (negative) ++at_;
    // The digits are gathered as they are checked; up to 19 of them fit 64 bits whatever they are.
    uint64_t mantissa = 0;
    int digits = 0, scale = 0;
    auto gather = [&](bool fraction) {
        // At least one digit is required, which refuses a lone minus and a number ending in its
        // point.
        if (at_ == end_ || *at_ < '0' || *at_ > '9') Expected("a digit");
        // Each fraction digit lowers the scale by one. Past 19 digits the mantissa may wrap, but
        // then it is not used.
        for (; at_ != end_ && *at_ >= '0' && *at_ <= '9'; ++at_, ++digits, scale -= fraction)
            mantissa = mantissa * 10 + static_cast<uint64_t>(*at_ - '0');
    };
    // A leading zero stands alone: in 012 the number ends after the 0, and the next step refuses
    // the 1.
    if (at_ != end_ && *at_ == '0') ++at_, digits = 1;
    else gather(false);
    bool whole = true;
    if (at_ != end_ && *at_ == '.') ++at_, gather(true), whole = false;
    if (at_ != end_ && (*at_ == 'e' || *at_ == 'E')) {
        ++at_;
        const bool down = at_ != end_ && *at_ == '-';
        if (at_ != end_ && (*at_ == '+' || *at_ == '-')) ++at_;
        if (at_ == end_ || *at_ < '0' || *at_ > '9') Expected("a digit");
        int exponent = 0;
        // The cap keeps a long exponent from overflowing the int. With up to 19 digits the scale
        // is still far beyond 22, so the text itself is converted below.
        for (; at_ != end_ && *at_ >= '0' && *at_ <= '9'; ++at_) exponent = std::min(exponent * 10 + (*at_ - '0'), 100000);
        scale += down ? -exponent : exponent;
        whole = false;
    }
    if (digits <= 19) {
        if (whole && !negative) return builder_.Unsigned(place, mantissa);
        // Negating in unsigned arithmetic reaches the lowest value too: a mantissa of 2^63 becomes
        // -2^63, which has no positive counterpart in int64_t. Anything larger falls through to
        // the general conversion.
        if (whole && mantissa <= uint64_t{1} << 63) return builder_.Int(place, static_cast<int64_t>(0 - mantissa));
        // A mantissa and a power of ten both held exactly make the double nearest their product
        // or quotient in one rounding: the common short number needs no general conversion.
        static constexpr double kPowers[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
                                             1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
        if (!whole && mantissa <= uint64_t{1} << 53 && scale >= -22 && scale <= 22) {
            double value = static_cast<double>(mantissa);
            // A negative scale divides, because 0.01 is not exact in binary while 100 is: 0.25
            // becomes 25 / 100.
            value = scale < 0 ? value / kPowers[-scale] : value * kPowers[scale];
            return builder_.Float(place, negative ? -value : value);
        }
    }
    // Long numbers; a whole number too large for 64 bits is kept as the nearest double.
    if (whole && negative) {
        int64_t value = 0;
        if (std::from_chars(start, at_, value).ec == std::errc()) return builder_.Int(place, value);
    } else if (whole) {
        uint64_t value = 0;
        // This catches 20-digit numbers up to 2^64 - 1; on overflow control goes on to the double
        // below.
        if (std::from_chars(start, at_, value).ec == std::errc()) return builder_.Unsigned(place, value);
    }
    double value = 0;
    if (std::from_chars(start, at_, value).ec == std::errc::result_out_of_range) {
        // Too small rounds to zero, as JSON readers do; too large has no value to be.
        value = std::strtod(std::string(start, at_).c_str(), nullptr);
        if (!std::isfinite(value)) {
            const std::string number(start, at_);
            // The digits were copied first, since the copy needs the cursor at the number's end;
            // the message then points at its start.
            at_ = start;
            Fail("a number too large: " + number);
        }
    }
    builder_.Float(place, value);
}

void Reader::Literal(std::string_view word) {
    // Only the word itself is compared, so in truex the x is left for the next step to refuse.
    if (static_cast<size_t>(end_ - at_) < word.size() || std::string_view(at_, word.size()) != word) Expected("a value");
    at_ += word.size();
}

void Reader::Expected(const std::string& what) const {
    std::string found = "the end of the text";
    if (at_ != end_) {
        const auto c = static_cast<unsigned char>(*at_);
        static const char* const kHex = "0123456789ABCDEF";
        // Bytes that do not print as a visible or space character are shown in hex, one digit per
        // half: a tab gives 0x09.
        found = c >= 0x20 && c < 0x7F ? std::string("'") + static_cast<char>(c) + "'" : std::string("byte 0x") + kHex[c >> 4] + kHex[c & 15];
    }
    Fail("expected " + what + ", found " + found);
}

}  // namespace

// The Reader is a temporary, but the root it returns lies in the arena and lasts as long as the
// arena keeps it.
const JsonValue& JsonReader::Read(std::string_view text, JsonArena& arena) { return Reader(text, arena).Read(); }

}  // namespace engine
