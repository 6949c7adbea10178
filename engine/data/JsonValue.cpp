#include "engine/data/JsonValue.h"

#include <algorithm>

namespace engine {

JsonValue JsonValue::MakeText(std::string_view text) {
    JsonValue value;
    value.kind_ = Kind::Text;
    value.size_ = static_cast<uint32_t>(text.size());
    value.v_.text = text.data();
    return value;
}

const JsonValue* JsonValue::Find(std::string_view key) const {
    const auto members = Members();
    if (members.size() <= 8) {
        // Most objects have a handful of members: a scan that mostly compares lengths is quickest.
        for (const JsonMember& m : members)
            if (JsonMember::Same(m.key, key)) return &m.value;
        return nullptr;
    }
    auto it = std::lower_bound(members.begin(), members.end(), key,
                               [](const JsonMember& m, std::string_view k) { return JsonMember::Before(m.key, k); });
    return it != members.end() && it->key == key ? &it->value : nullptr;
}

}  // namespace engine
