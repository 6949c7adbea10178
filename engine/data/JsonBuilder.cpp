#include "engine/data/JsonBuilder.h"

#include <algorithm>
#include <iterator>

namespace engine {

namespace {

// Walks the text for the parser and notes how far it has read, so each event knows where it is.
struct Cursor {
    using iterator_category = std::forward_iterator_tag;
    using value_type = char;
    using difference_type = std::ptrdiff_t;
    using pointer = const char*;
    using reference = const char&;

    const char* at = nullptr;
    const char** read = nullptr;

    reference operator*() const { return *at; }
    Cursor& operator++() {
        *read = ++at;
        return *this;
    }
    Cursor operator++(int) {
        Cursor before = *this;
        ++*this;
        return before;
    }
    bool operator==(const Cursor& other) const { return at == other.at; }
};

}  // namespace

const JsonValue& JsonBuilder::Build(std::string_view text, JsonArena& arena) {
    const char* read = text.data();
    JsonBuilder builder(arena, text.data(), &read);
    nlohmann::json::sax_parse(Cursor{text.data(), &read}, Cursor{text.data() + text.size(), &read}, &builder);
    // The root goes into the arena too, so a document can tell its own values from others.
    return *arena.Copy(&builder.stack_.front().value, 1);
}

JsonValue& JsonBuilder::Next(JsonValue::Kind kind) {
    if (!named_) {
        // A list element or the root: its place is where the parser is now.
        stack_.push_back({});
        stack_.back().value.place_ = static_cast<uint32_t>(*read_ - begin_);
    }
    named_ = false;
    JsonValue& value = stack_.back().value;
    value.kind_ = kind;
    return value;
}

bool JsonBuilder::null() {
    Next(JsonValue::Kind::Null);
    return true;
}

bool JsonBuilder::boolean(bool value) {
    Next(JsonValue::Kind::Bool).v_.b = value;
    return true;
}

bool JsonBuilder::number_integer(int64_t value) {
    Next(JsonValue::Kind::Int).v_.i = value;
    return true;
}

bool JsonBuilder::number_unsigned(uint64_t value) {
    Next(JsonValue::Kind::Unsigned).v_.u = value;
    return true;
}

bool JsonBuilder::number_float(double value, const std::string&) {
    Next(JsonValue::Kind::Float).v_.d = value;
    return true;
}

bool JsonBuilder::string(std::string& value) {
    JsonValue& text = Next(JsonValue::Kind::Text);
    text.v_.text = Keep(value).data();
    text.size_ = static_cast<uint32_t>(value.size());
    return true;
}

std::string_view JsonBuilder::Keep(const std::string& text) {
    // The parser has just read the closing quote. When the last text.size() characters before it
    // hold no backslash, the string had no escapes at all (an escape is always longer than what it
    // stands for, so it could not fit before them): the document's own text already holds it.
    const char* end = *read_ - 1;
    const size_t size = text.size();
    if (static_cast<size_t>(end - begin_) >= size && std::find(end - size, end, '\\') == end) return {end - size, size};
    return arena_.Copy(std::string_view(text));
}

bool JsonBuilder::binary(nlohmann::json::binary_t&) { return false; }  // JSON text has none

bool JsonBuilder::key(std::string& name) {
    // A member is placed where its name was read: messages point at the name.
    stack_.push_back({Keep(name), {}});
    stack_.back().value.place_ = static_cast<uint32_t>(*read_ - begin_);
    named_ = true;
    return true;
}

void JsonBuilder::Open(JsonValue::Kind kind) {
    Next(kind);
    open_.push_back(stack_.size() - 1);
}

bool JsonBuilder::start_object(size_t) {
    Open(JsonValue::Kind::Object);
    return true;
}

bool JsonBuilder::start_array(size_t) {
    Open(JsonValue::Kind::List);
    return true;
}

bool JsonBuilder::end_object() {
    const size_t at = open_.back();
    open_.pop_back();
    const JsonMember* members = stack_.data() + at + 1;
    const size_t count = stack_.size() - at - 1;
    SortByName(members, count);
    auto* settled = static_cast<JsonMember*>(count ? arena_.Allocate(count * sizeof(JsonMember), alignof(JsonMember)) : nullptr);
    size_t kept = 0;
    for (size_t first = 0; first < count;) {
        size_t last = first;
        while (last + 1 < count && JsonMember::Same(members[order_[last + 1]].key, members[order_[first]].key)) last++;
        // Of a name given twice the last value counts, but every part of it that an earlier
        // value also had is placed where it was first written: that is the line a reader finds
        // when following the name through the text.
        JsonMember& member = settled[kept++] = members[order_[last]];
        for (size_t i = last; i-- > first;) TakePlaces(member.value, members[order_[i]].value);
        first = last + 1;
    }
    JsonValue& object = stack_[at].value;
    object.v_.members = settled;
    object.size_ = static_cast<uint32_t>(kept);
    stack_.resize(at + 1);
    return true;
}

bool JsonBuilder::end_array() {
    const size_t at = open_.back();
    open_.pop_back();
    const size_t count = stack_.size() - at - 1;
    auto* elements = static_cast<JsonValue*>(count ? arena_.Allocate(count * sizeof(JsonValue), alignof(JsonValue)) : nullptr);
    for (size_t i = 0; i < count; ++i) elements[i] = stack_[at + 1 + i].value;
    JsonValue& list = stack_[at].value;
    list.v_.elements = elements;
    list.size_ = static_cast<uint32_t>(count);
    stack_.resize(at + 1);
    return true;
}

void JsonBuilder::SortByName(const JsonMember* members, size_t count) {
    // Positions are sorted rather than the members, so each member is copied once, in its place.
    order_.resize(count);
    for (size_t i = 0; i < count; ++i) order_[i] = static_cast<uint32_t>(i);
    auto byName = [members](uint32_t a, uint32_t b) { return JsonMember::Before(members[a].key, members[b].key); };
    if (count > 16) {
        std::stable_sort(order_.begin(), order_.end(), byName);
        return;
    }
    // Objects are small: an insertion sort, stable and without the buffer a library sort takes.
    for (size_t i = 1; i < count; ++i) {
        const uint32_t m = order_[i];
        size_t j = i;
        for (; j > 0 && byName(m, order_[j - 1]); --j) order_[j] = order_[j - 1];
        order_[j] = m;
    }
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
