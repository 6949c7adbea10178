#include "engine/data/JsonShape.h"

#include <algorithm>
#include <limits>

namespace engine {

const std::string* JsonShape::UnknownKey(const SceneJson& object, std::initializer_list<std::string_view> allowed) {
    for (auto it = object.begin(); it != object.end(); ++it)
        if (std::find(allowed.begin(), allowed.end(), it.key()) == allowed.end()) return &it.key();
    return nullptr;
}

const SceneJson* JsonShape::Member(const SceneJson& object, std::string_view key) {
    auto it = object.find(key);
    return it == object.end() ? nullptr : &*it;
}

std::string JsonShape::Describe(const SceneJson& value) {
    switch (value.type()) {
        case nlohmann::detail::value_t::string: {
            std::string text = value.get_ref<const std::string&>();
            if (text.size() > 40) text = text.substr(0, 37) + "...";
            return "text \"" + text + "\"";
        }
        case nlohmann::detail::value_t::boolean: return value.get<bool>() ? "true" : "false";
        case nlohmann::detail::value_t::number_integer:
        case nlohmann::detail::value_t::number_unsigned:
        case nlohmann::detail::value_t::number_float: return "number " + value.dump();
        case nlohmann::detail::value_t::array: return "a list";
        case nlohmann::detail::value_t::object: return "an object";
        case nlohmann::detail::value_t::null: return "null";
        default: return "a value of another kind";
    }
}

bool JsonShape::IsInt(const SceneJson& value) {
    if (value.is_number_unsigned()) return value.get<uint64_t>() <= static_cast<uint64_t>(std::numeric_limits<int>::max());
    if (value.is_number_integer()) {
        int64_t v = value.get<int64_t>();
        return v >= std::numeric_limits<int>::min() && v <= std::numeric_limits<int>::max();
    }
    return false;
}

}  // namespace engine
