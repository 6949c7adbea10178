#pragma once
// Reads JSON text (RFC 8259) into a document's values. Scene files are read at every level load,
// so this reader is our own and lean: one pass, texts without escapes kept as views of the text.
#include <cstddef>
#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/data/JsonArena.h"
#include "engine/data/JsonValue.h"

namespace engine {

// Text that is not JSON: what was wrong, and the byte (from 0) where the reader saw it.
struct JsonSyntaxError : std::runtime_error {
    JsonSyntaxError(const std::string& what, size_t byte) : std::runtime_error(what), byte(byte) {}
    size_t byte;
};

class JsonReader {
public:
    // The root of `text`, its values in `arena`; views into `text`, which must outlive them.
    // Throws JsonSyntaxError.
    static const JsonValue& Read(std::string_view text, JsonArena& arena);
};

}  // namespace engine
