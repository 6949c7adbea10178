/*
 * Decides whether a value read from the game satisfies a script's comparison, and walks dotted
 * paths into such values. Holds turns the script's text into JSON, guided by the type of the
 * actual value, and passes it to HoldsValue, which applies the operator. Equality goes through
 * Same and ordering through Order, which asks Same first, so the tolerance is shared by all six
 * operators.
 */
#include "Expectation.h"

#include <charconv>
#include <cmath>

namespace runner {

using nlohmann::ordered_json;

namespace {

// Recursive equality with a tolerance that grows with the numbers but is at least 1e-6. Near
// 1000000 a difference of 0.5 passes, since about 1 is allowed; 1 against 1.00001 fails.
bool Same(const ordered_json& a, const ordered_json& b) {
    // Numbers come before the type test because JSON gives 1 and 1.0 different types.
    if (a.is_number() && b.is_number()) {
        double x = a.get<double>(), y = b.get<double>();
        return std::fabs(x - y) <= 1e-6 * std::max({1.0, std::fabs(x), std::fabs(y)});
    }
    if (a.type() != b.type()) return false;
    if (a.is_array()) {
        if (a.size() != b.size()) return false;
        for (size_t i = 0; i < a.size(); ++i)
            if (!Same(a[i], b[i])) return false;
        return true;
    }
    if (a.is_object()) {
        // Equal sizes plus each key of a found in b means the same set of keys, whatever their
        // order.
        if (a.size() != b.size()) return false;
        for (auto it = a.begin(); it != a.end(); ++it)
            if (!b.contains(it.key()) || !Same(*it, b[it.key()])) return false;
        return true;
    }
    return a == b;
}

// -1, 0 or 1; `same` settles equality first so == and <= agree.
int Order(const ordered_json& a, const ordered_json& b) {
    if (Same(a, b)) return 0;
    // Needs two numbers or two texts: get<std::string> throws on other types, so HoldsValue tests
    // for that first.
    if (a.is_number()) return a.get<double>() < b.get<double>() ? -1 : 1;
    return a.get<std::string>() < b.get<std::string>() ? -1 : 1;
}

}  // namespace

const ordered_json* Expectation::Path(const ordered_json& value, const std::string& path) {
    const ordered_json* at = &value;
    size_t start = 0;
    while (start <= path.size()) {
        size_t dot = path.find('.', start);
        std::string step = path.substr(start, dot == std::string::npos ? std::string::npos : dot - start);
        if (at->is_object()) {
            // A member of a record the component holds is listed under its dotted name.
            if (auto whole = at->find(path.substr(start)); whole != at->end()) return &*whole;
            auto it = at->find(step);
            if (it == at->end()) return nullptr;
            at = &*it;
        } else if (at->is_array()) {
            size_t index = 0;
            auto [end, ec] = std::from_chars(step.data(), step.data() + step.size(), index);
            // The step must be digits to its end and within the list, so "1x", "-1" and an empty
            // step give null.
            if (ec != std::errc() || end != step.data() + step.size() || index >= at->size()) return nullptr;
            at = &(*at)[index];
        } else {
            return nullptr;
        }
        if (dot == std::string::npos) break;
        start = dot + 1;
    }
    return at;
}

bool Expectation::Holds(const ordered_json& actual, const std::string& op, const std::string& expectedText, std::string& why) {
    ordered_json expected;
    if (actual.is_string()) {
        // Text is not parsed, so quotes written in the script count as part of the expected text.
        expected = expectedText;
    } else {
        // With exceptions turned off, bad JSON comes back as a discarded value and is reported
        // through why.
        expected = ordered_json::parse(expectedText, nullptr, false);
        if (expected.is_discarded()) {
            why = "\"" + expectedText + "\" is not a value to compare with " + actual.dump();
            return false;
        }
    }
    return HoldsValue(actual, op, expected, why);
}

bool Expectation::HoldsValue(const ordered_json& actual, const std::string& op, const ordered_json& expected, std::string& why) {
    const bool orderable = (actual.is_number() && expected.is_number()) || (actual.is_string() && expected.is_string());
    bool holds;
    if (op == "==") holds = Same(actual, expected);
    else if (op == "!=") holds = !Same(actual, expected);
    else if (!orderable) {
        why = actual.dump() + " cannot be ordered against " + expected.dump();
        return false;
    } else {
        // Order is 0 within the tolerance, so 1.0000001 satisfies <= 1 and not > 1.
        int order = Order(actual, expected);
        holds = op == "<" ? order < 0 : op == "<=" ? order <= 0 : op == ">" ? order > 0 : order >= 0;
    }
    if (!holds) why = "actual " + actual.dump();
    return holds;
}

}  // namespace runner
