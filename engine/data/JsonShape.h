#pragma once
// Small questions about the shape of a parsed value, asked the same way by every reader.
#include <initializer_list>
#include <string>
#include <string_view>

#include "engine/data/JsonValue.h"

namespace engine {

class JsonShape {
public:
    // The first member of `object` whose name is not in `allowed`, or null.
    static const JsonMember* UnknownKey(const JsonValue& object, std::initializer_list<std::string_view> allowed);
    // What a value is, for messages: `text "abc"`, `number 3`, `a list`...
    static std::string Describe(const JsonValue& value);
    // The value written as compact JSON, for messages.
    static std::string Dump(const JsonValue& value);
    // A whole number that fits an int.
    static bool IsInt(const JsonValue& value);
};

}  // namespace engine
