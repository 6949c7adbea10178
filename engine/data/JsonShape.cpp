/*
 * Words parsed values for error messages and tests their shape. ToLibrary copies a value, nested
 * ones included, into the JSON library's type; Dump prints that copy, and Describe uses Dump for
 * numbers but only names the kind of a list or object.
 */
#include "engine/data/JsonShape.h"

#include <algorithm>
#include <limits>

#include <nlohmann/json.hpp>

namespace engine {

namespace {

// Messages write values the way the JSON library writes them.
nlohmann::json ToLibrary(const JsonValue& value) {
    switch (value.kind()) {
        case JsonValue::Kind::Null: return nullptr;
        case JsonValue::Kind::Bool: return value.Bool();
        case JsonValue::Kind::Int: return value.Whole();
        // Kept unsigned: through Whole(), 18446744073709551615 would wrap and print as -1.
        case JsonValue::Kind::Unsigned: return value.Unsigned();
        case JsonValue::Kind::Float: return value.Double();
        case JsonValue::Kind::Text: return std::string(value.Text());
        case JsonValue::Kind::List: {
            nlohmann::json list = nlohmann::json::array();
            for (const JsonValue& element : value.Elements()) list.push_back(ToLibrary(element));
            return list;
        }
        case JsonValue::Kind::Object: {
            nlohmann::json object = nlohmann::json::object();
            for (const JsonMember& member : value.Members()) object[std::string(member.key)] = ToLibrary(member.value);
            return object;
        }
    }
    return nullptr;
}

}  // namespace

// Members are sorted, so "first" means first by name, not by place in the file. A value that is
// not an object has no members and gives null, so callers test for that themselves.
const JsonMember* JsonShape::UnknownKey(const JsonValue& object, std::initializer_list<std::string_view> allowed) {
    for (const JsonMember& member : object.Members())
        if (std::none_of(allowed.begin(), allowed.end(), [&](std::string_view a) { return JsonMember::Same(a, member.key); }))
            return &member;
    return nullptr;
}

std::string JsonShape::Describe(const JsonValue& value) {
    switch (value.kind()) {
        case JsonValue::Kind::Text: {
            std::string text(value.Text());
            // A text of 41 bytes becomes its first 37 plus three dots, 40 in all.
            if (text.size() > 40) text = text.substr(0, 37) + "...";
            return "text \"" + text + "\"";
        }
        case JsonValue::Kind::Bool: return value.Bool() ? "true" : "false";
        case JsonValue::Kind::Int:
        case JsonValue::Kind::Unsigned:
        case JsonValue::Kind::Float: return "number " + Dump(value);
        case JsonValue::Kind::List: return "a list";
        case JsonValue::Kind::Object: return "an object";
        case JsonValue::Kind::Null: return "null";
    }
    return "a value of another kind";
}

std::string JsonShape::Dump(const JsonValue& value) { return ToLibrary(value).dump(); }

bool JsonShape::IsInt(const JsonValue& value) {
    // Compared unsigned, since a huge value wrapped to a negative int64 could pass the range test
    // below.
    if (value.kind() == JsonValue::Kind::Unsigned) return value.Unsigned() <= static_cast<uint64_t>(std::numeric_limits<int>::max());
    if (value.kind() == JsonValue::Kind::Int) {
        int64_t v = value.Whole();
        return v >= std::numeric_limits<int>::min() && v <= std::numeric_limits<int>::max();
    }
    // Numbers written with a fraction or exponent end here, so 3.0 is not an int.
    return false;
}

}  // namespace engine
