/*
 * Converts text to numbers and throws std::invalid_argument with a readable message on bad input.
 * The other methods build on Finite and add their own range or whole-number test.
 */
#include "NumberText.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <sstream>
#include <stdexcept>

namespace runner {

namespace {

// Stream formatting keeps limits short in messages: 0.0001 stays 0.0001 and 1000000 becomes 1e+06.
std::string Shown(double v) {
    std::ostringstream out;
    out << v;
    return out.str();
}

}  // namespace

double NumberText::Finite(const std::string& text, const std::string& what) {
    double v = 0;
    // from_chars ignores the locale and accepts "nan" and "inf", hence the isfinite test.
    // Comparing end refuses leftovers such as the s in "5s".
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
    if (ec != std::errc() || end != text.data() + text.size() || !std::isfinite(v))
        throw std::invalid_argument(what.empty() ? "\"" + text + "\" is not a number" : what + " expects a number, not \"" + text + "\"");
    return v;
}

float NumberText::Float(const std::string& text, const std::string& what) {
    const double v = Finite(text, what);
    // Tested before the cast, as 1e39 fits a double but converting it to float would be undefined.
    if (std::fabs(v) > static_cast<double>(std::numeric_limits<float>::max()))
        throw std::invalid_argument((what.empty() ? "\"" + text + "\"" : what + " " + text) + " is past the range of a float (3.4e38 either way)");
    return static_cast<float>(v);
}

double NumberText::InRange(const std::string& text, double min, double max, const std::string& what) {
    const double v = Finite(text, what);
    if (v < min || v > max)
        throw std::invalid_argument(what + " is from " + Shown(min) + " to " + Shown(max) + ", not " + text);
    return v;
}

long NumberText::Whole(const std::string& text, long min, long max, const std::string& what) {
    const double v = Finite(text, what);
    // The value decides, not the spelling: "1e3" passes as 1000 and "2.5" is refused.
    if (v != std::floor(v)) throw std::invalid_argument(what + " is a whole number, not " + text);
    if (v < static_cast<double>(min) || v > static_cast<double>(max))
        throw std::invalid_argument(what + " is from " + std::to_string(min) + " to " + std::to_string(max) + ", not " + text);
    return static_cast<long>(v);
}

}  // namespace runner
