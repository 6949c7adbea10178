#pragma once
// `expect`: compares a dumped value with the script's text. Text compares exactly; numbers within
// a millionth (floats print at their own precision); true/false, null, lists and objects compare
// as JSON with the same number rule. Only numbers and texts can be ordered.
#include <string>

#include <nlohmann/json.hpp>

namespace runner {

class Expectation {
public:
    // `op` is one of == != < <= > >=; false with why when the expectation does not hold.
    static bool Holds(const nlohmann::ordered_json& actual, const std::string& op, const std::string& expected,
                      std::string& why);
    // The same against a value already read (a captured one).
    static bool HoldsValue(const nlohmann::ordered_json& actual, const std::string& op,
                           const nlohmann::ordered_json& expected, std::string& why);
    // Follows "a.b.0" from `value`; null when a step is missing.
    static const nlohmann::ordered_json* Path(const nlohmann::ordered_json& value, const std::string& path);
};

}  // namespace runner
