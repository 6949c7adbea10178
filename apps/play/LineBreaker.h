#pragma once
// Wraps text to a width: Latin text breaks between words (a word longer than the line breaks
// between letters), Chinese text between any two characters, except that closing punctuation
// never starts a line. Newlines always break.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace play {

class LineBreaker {
public:
    using Measure = std::function<float(std::string_view)>;

    // A width of 0 or less means no wrapping.
    static std::vector<std::string> Break(const std::string& utf8, float width, const Measure& measure);

    // The text cut into pieces a line may break between.
    static std::vector<std::string_view> Pieces(std::string_view paragraph);
};

}  // namespace play
