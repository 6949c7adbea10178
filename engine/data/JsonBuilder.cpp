#include "engine/data/JsonBuilder.h"

#include <algorithm>
#include <string>

#include "engine/data/JsonReader.h"

namespace engine {

void JsonBuilder::Text(uint32_t place, std::string_view text) {
    JsonValue& value = Next(place, JsonValue::Kind::Text);
    value.v_.text = text.data();
    value.size_ = static_cast<uint32_t>(text.size());
}

void JsonBuilder::Key(uint32_t place, std::string_view name) {
    // A member is placed where its name was written: messages point at the name.
    stack_.push_back({name, {}});
    stack_.back().value.place_ = place;
    named_ = true;
}

const JsonValue& JsonBuilder::Root() { return *arena_.Copy(&stack_.front().value, 1); }

void JsonBuilder::EndObject() {
    const size_t at = open_.back();
    open_.pop_back();
    JsonMember* members = stack_.data() + at + 1;
    const size_t count = stack_.size() - at - 1;
    SortByName(members, count);
    // A name given twice is a slip in the file: which value was meant cannot be known.
    for (size_t i = 1; i < count; ++i)
        if (JsonMember::Same(members[i].key, members[i - 1].key))
            throw JsonSyntaxError("the name \"" + std::string(members[i].key) + "\" is given twice in one object", members[i].value.place_);
    JsonValue& object = stack_[at].value;
    object.v_.members = arena_.Copy(members, count);
    object.size_ = static_cast<uint32_t>(count);
    stack_.resize(at + 1);
}

void JsonBuilder::EndList() {
    const size_t at = open_.back();
    open_.pop_back();
    const size_t count = stack_.size() - at - 1;
    auto* elements = static_cast<JsonValue*>(count ? arena_.Allocate(count * sizeof(JsonValue), alignof(JsonValue)) : nullptr);
    for (size_t i = 0; i < count; ++i) elements[i] = stack_[at + 1 + i].value;
    JsonValue& list = stack_[at].value;
    list.v_.elements = elements;
    list.size_ = static_cast<uint32_t>(count);
    stack_.resize(at + 1);
}

void JsonBuilder::SortByName(JsonMember* members, size_t count) {
    auto byName = [](const JsonMember& a, const JsonMember& b) { return JsonMember::Before(a.key, b.key); };
    if (count > 16) {
        std::stable_sort(members, members + count, byName);
        return;
    }
    // Objects are small: an insertion sort, stable and without the buffer a library sort takes.
    for (size_t i = 1; i < count; ++i) {
        if (!byName(members[i], members[i - 1])) continue;
        const JsonMember m = members[i];
        size_t j = i;
        for (; j > 0 && byName(m, members[j - 1]); --j) members[j] = members[j - 1];
        members[j] = m;
    }
}

}  // namespace engine
