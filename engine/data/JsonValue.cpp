/*
 * Makes text values outside a document and finds names by binary search in objects of more than 8
 * members.
 */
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

const JsonValue* JsonValue::FindSorted(std::string_view key) const {
    const auto members = Members();
    // Gives the first name not before key, which may be a different name, hence the Same test.
    auto it = std::lower_bound(members.begin(), members.end(), key,
                               [](const JsonMember& m, std::string_view k) { return JsonMember::Before(m.key, k); });
    return it != members.end() && JsonMember::Same(it->key, key) ? &it->value : nullptr;
}

}  // namespace engine
