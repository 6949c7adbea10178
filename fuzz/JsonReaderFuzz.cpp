// Holds the scene files' JSON reader to the JSON library on arbitrary bytes: both refuse them, or
// both read the same values (kinds, bit-equal doubles, texts, lists, objects). Any crash,
// sanitizer report or difference is a fault.
#include <bit>
#include <cstdint>
#include <cstdlib>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/data/JsonReader.h"

namespace {

using engine::JsonValue;
using Kind = JsonValue::Kind;
using Type = nlohmann::json::value_t;

Type TypeOf(Kind kind) {
    switch (kind) {
        case Kind::Null: return Type::null;
        case Kind::Bool: return Type::boolean;
        case Kind::Int: return Type::number_integer;
        case Kind::Unsigned: return Type::number_unsigned;
        case Kind::Float: return Type::number_float;
        case Kind::Text: return Type::string;
        case Kind::List: return Type::array;
        case Kind::Object: return Type::object;
    }
    return Type::discarded;
}

bool Same(const JsonValue& ours, const nlohmann::json& theirs) {
    // Its own stack: a fuzzed text nests as deep as it is long.
    std::vector<std::pair<const JsonValue*, const nlohmann::json*>> pending{{&ours, &theirs}};
    while (!pending.empty()) {
        const auto [a, b] = pending.back();
        pending.pop_back();
        if (b->type() != TypeOf(a->kind())) return false;
        switch (a->kind()) {
            case Kind::Null: break;
            case Kind::Bool:
                if (a->Bool() != b->get<bool>()) return false;
                break;
            case Kind::Int:
                if (a->Whole() != b->get<int64_t>()) return false;
                break;
            case Kind::Unsigned:
                if (a->Unsigned() != b->get<uint64_t>()) return false;
                break;
            case Kind::Float:
                if (std::bit_cast<uint64_t>(a->Double()) != std::bit_cast<uint64_t>(b->get<double>())) return false;
                break;
            case Kind::Text:
                if (a->Text() != b->get_ref<const std::string&>()) return false;
                break;
            case Kind::List:
                if (a->size() != b->size()) return false;
                for (size_t i = 0; i < a->size(); ++i) pending.emplace_back(&(*a)[i], &(*b)[i]);
                break;
            case Kind::Object: {
                // Both keep members in name order.
                if (a->size() != b->size()) return false;
                auto it = b->begin();
                for (const engine::JsonMember& member : a->Members()) {
                    if (member.key != it.key() || a->Find(member.key) != &member.value) return false;
                    pending.emplace_back(&member.value, &*it++);
                }
                break;
            }
        }
    }
    return true;
}

struct Refusal {
    size_t byte = 0;
    std::string what;
};

// Our reading of `text`, or null and why it was refused.
const JsonValue* Read(std::string_view text, engine::JsonArena& arena, Refusal& refusal) {
    try {
        return &engine::JsonReader::Read(text, arena);
    } catch (const engine::JsonSyntaxError& e) {
        refusal = {e.byte, e.what()};
        return nullptr;
    }
}

// The library's reading, and whether one of its objects gave a name twice: the library keeps the
// last value, where we refuse the text.
struct LibraryReading {
    nlohmann::json value;
    bool repeatedName = false;
};

LibraryReading ReadWithLibrary(std::string_view text) {
    using Event = nlohmann::json::parse_event_t;
    LibraryReading reading;
    std::vector<std::set<std::string>> names;  // of each open object
    auto note = [&](int, Event event, nlohmann::json& parsed) {
        if (event == Event::object_start) names.emplace_back();
        if (event == Event::object_end) names.pop_back();
        if (event == Event::key && !names.back().insert(parsed.get<std::string>()).second) reading.repeatedName = true;
        return true;
    };
    reading.value = nlohmann::json::parse(text.begin(), text.end(), note, false);
    return reading;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const LibraryReading theirs = ReadWithLibrary(text);
    const bool theyRead = !theirs.value.is_discarded();
    engine::JsonArena arena;
    Refusal refusal;
    const JsonValue* ours = Read(text, arena, refusal);
    if (!ours && refusal.byte > size) std::abort();
    if (!ours && theyRead && refusal.byte < size && text[refusal.byte] == '\0') {
        // The library takes a zero byte outside a text for the end of the input, as in a C string,
        // so it reads "1\0x" as 1; JSON has no such end and we refuse it. Up to that byte we agree.
        ours = Read(text.substr(0, refusal.byte), arena, refusal);
    }
    if (theyRead && theirs.repeatedName) {
        if (ours || refusal.what.find("is given twice in one object") == std::string::npos) std::abort();
        return 0;
    }
    if ((ours == nullptr) == theyRead || (ours && !Same(*ours, theirs.value))) std::abort();
    return 0;
}
