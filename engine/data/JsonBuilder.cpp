#include "engine/data/JsonBuilder.h"

#include <algorithm>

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
    const size_t count = SortByName(members, stack_.size() - at - 1) ? DropRepeated(members, stack_.size() - at - 1)
                                                                      : stack_.size() - at - 1;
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

bool JsonBuilder::SortByName(JsonMember* members, size_t count) {
    auto byName = [](const JsonMember& a, const JsonMember& b) { return JsonMember::Before(a.key, b.key); };
    if (count > 16) {
        std::stable_sort(members, members + count, byName);
    } else {
        // Objects are small: an insertion sort, stable and without the buffer a library sort takes.
        for (size_t i = 1; i < count; ++i) {
            if (!byName(members[i], members[i - 1])) continue;
            const JsonMember m = members[i];
            size_t j = i;
            for (; j > 0 && byName(m, members[j - 1]); --j) members[j] = members[j - 1];
            members[j] = m;
        }
    }
    for (size_t i = 1; i < count; ++i)
        if (JsonMember::Same(members[i].key, members[i - 1].key)) return true;
    return false;
}

size_t JsonBuilder::DropRepeated(JsonMember* members, size_t count) {
    size_t kept = 0;
    for (size_t first = 0; first < count;) {
        size_t last = first;
        while (last + 1 < count && JsonMember::Same(members[last + 1].key, members[first].key)) last++;
        // Of a name given twice the last value counts, but every part of it that an earlier
        // value also had is placed where it was first written: that is the line a reader finds
        // when following the name through the text.
        JsonMember member = members[last];
        for (size_t i = last; i-- > first;) TakePlaces(member.value, members[i].value);
        members[kept++] = member;
        first = last + 1;
    }
    return kept;
}

void JsonBuilder::TakePlaces(JsonValue& later, const JsonValue& earlier) {
    // A walk with its own stack: values may nest deeper than calls could.
    std::vector<std::pair<JsonValue*, const JsonValue*>> pending{{&later, &earlier}};
    while (!pending.empty()) {
        auto [to, from] = pending.back();
        pending.pop_back();
        to->place_ = from->place_;
        // The values are ours, in the arena, and the document is still being built.
        if (to->IsList() && from->IsList()) {
            auto* elements = const_cast<JsonValue*>(to->v_.elements);
            for (size_t i = 0; i < std::min(to->size(), from->size()); ++i) pending.emplace_back(&elements[i], &(*from)[i]);
        } else if (to->IsObject() && from->IsObject()) {
            auto* members = const_cast<JsonMember*>(to->v_.members);
            for (size_t i = 0; i < to->size(); ++i)
                if (const JsonValue* match = from->Find(members[i].key)) pending.emplace_back(&members[i].value, match);
        }
    }
}

}  // namespace engine
