#pragma once
// Builds a document's values from the reader's events, into the document's arena: no tree of
// separately allocated nodes, and each value remembers the byte where it was written, which is
// all a message needs to find its line.
#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/data/JsonArena.h"
#include "engine/data/JsonValue.h"

namespace engine {

class JsonBuilder {
public:
    explicit JsonBuilder(JsonArena& arena) : arena_(arena) {}

    // One event per value; `place` is the byte where the value (for a member, its name) begins.
    // Texts and names must outlive the document: views into its text, or copies in its arena.
    void Null(uint32_t place) { Next(place, JsonValue::Kind::Null); }
    void Bool(uint32_t place, bool value) { Next(place, JsonValue::Kind::Bool).v_.b = value; }
    void Int(uint32_t place, int64_t value) { Next(place, JsonValue::Kind::Int).v_.i = value; }
    void Unsigned(uint32_t place, uint64_t value) { Next(place, JsonValue::Kind::Unsigned).v_.u = value; }
    void Float(uint32_t place, double value) { Next(place, JsonValue::Kind::Float).v_.d = value; }
    void Text(uint32_t place, std::string_view text);
    void Key(uint32_t place, std::string_view name);
    void StartObject(uint32_t place) { Open(place, JsonValue::Kind::Object); }
    // Throws JsonSyntaxError when the object gives a name twice.
    void EndObject();
    void StartList(uint32_t place) { Open(place, JsonValue::Kind::List); }
    void EndList();

    // The root, once the text has ended, copied into the arena so a document can tell its own
    // values from others.
    const JsonValue& Root();

private:
    JsonValue& Next(uint32_t place, JsonValue::Kind kind) {
        // A member's entry was made, and placed, with its name.
        if (!named_) {
            stack_.push_back({});
            stack_.back().value.place_ = place;
        }
        named_ = false;
        JsonValue& value = stack_.back().value;
        value.kind_ = kind;
        return value;
    }
    void Open(uint32_t place, JsonValue::Kind kind) {
        Next(place, kind);
        open_.push_back(stack_.size() - 1);
    }
    // Sorts `members` by name, equal names in file order.
    static void SortByName(JsonMember* members, size_t count);

    JsonArena& arena_;
    // The values of every open list and object, innermost last; each container's own entry
    // (holding its member name, if any) comes before its elements.
    std::vector<JsonMember> stack_;
    std::vector<size_t> open_;  // the positions of the open containers' entries in stack_
    bool named_ = false;        // a member's name has come and its value is due
};

}  // namespace engine
