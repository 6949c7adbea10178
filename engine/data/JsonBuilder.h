#pragma once
// Builds a document's values straight from the JSON parser's events, into the document's arena:
// no tree of separately allocated nodes, and each value remembers how far the parser had read
// when it came, which is all a message needs to find its line.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/data/JsonArena.h"
#include "engine/data/JsonValue.h"

namespace engine {

class JsonBuilder {
public:
    // Parses `text` into `arena`. Text that is not JSON throws the parser's own exception.
    static const JsonValue& Build(std::string_view text, JsonArena& arena);

    // The parser's event interface.
    bool null();
    bool boolean(bool value);
    bool number_integer(int64_t value);
    bool number_unsigned(uint64_t value);
    bool number_float(double value, const std::string& text);
    bool string(std::string& value);
    bool binary(nlohmann::json::binary_t& value);
    bool start_object(size_t elements);
    bool key(std::string& name);
    bool end_object();
    bool start_array(size_t elements);
    bool end_array();
    template <class Exception>
    bool parse_error(size_t, const std::string&, const Exception& error) {
        throw error;  // the parser's own exception, exactly as its document reader would throw it
    }

private:
    JsonBuilder(JsonArena& arena, const char* begin, const char* const* read) : arena_(arena), begin_(begin), read_(read) {}

    JsonValue& Next(JsonValue::Kind kind);
    // A string or member name just read, as a view into the text or, if it had escapes, the arena.
    std::string_view Keep(const std::string& text);
    void Open(JsonValue::Kind kind);
    // Fills order_ with the positions of `members` in name order, equal names in file order.
    void SortByName(const JsonMember* members, size_t count);
    static void TakePlaces(JsonValue& later, const JsonValue& earlier);

    JsonArena& arena_;
    const char* begin_;
    const char* const* read_;  // how far the parser has read
    // The values of every open list and object, innermost last; each container's own entry
    // (holding its member name, if any) comes before its elements.
    std::vector<JsonMember> stack_;
    std::vector<size_t> open_;  // the positions of the open containers' entries in stack_
    std::vector<uint32_t> order_;
    bool named_ = false;        // a member's name has come and its value is due
};

}  // namespace engine
