/*
 * Keeps a JSON text beside its values, so a value's byte offset can become a line.
 */
#include "engine/data/JsonDocument.h"

#include "engine/data/JsonLines.h"

namespace engine {

const JsonValue JsonDocument::kEmpty;

void JsonDocument::Parse(std::string text) {
    arena_.Clear();
    // Read may throw; the root then stays empty instead of pointing into cleared memory.
    root_ = &kEmpty;
    text_ = std::move(text);
    root_ = &JsonReader::Read(text_, arena_);
}

int JsonDocument::LineOf(const JsonValue* value) const {
    if (!value || !arena_.Owns(value)) return 0;
    return JsonLines::LineAtByte(text_, value->place());
}

}  // namespace engine
