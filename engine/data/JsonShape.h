#pragma once
// Small questions about the shape of a parsed value, asked the same way by every reader.
#include <initializer_list>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/data/SceneJson.h"

namespace engine {

class JsonShape {
public:
    // The first member of `object` whose name is not in `allowed`, or null.
    static const std::string* UnknownKey(const SceneJson& object, std::initializer_list<std::string_view> allowed);
    // The member `key` of `object`, or null.
    static const SceneJson* Member(const SceneJson& object, std::string_view key);
    // What a value is, for messages: `text "abc"`, `number 3`, `a list`...
    static std::string Describe(const SceneJson& value);
    // A whole number that fits an int.
    static bool IsInt(const SceneJson& value);
};

}  // namespace engine
