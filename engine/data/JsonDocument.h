#pragma once
// A JSON text read into values (see JsonValue). The text is kept, so the line of any value can be
// found when a message needs it.
#include <string>

#include "engine/data/JsonArena.h"
#include "engine/data/JsonReader.h"
#include "engine/data/JsonValue.h"

namespace engine {

class JsonDocument {
public:
    JsonDocument() = default;
    // Values may refer to the text, so the document stays where it was made.
    JsonDocument(const JsonDocument&) = delete;
    JsonDocument& operator=(const JsonDocument&) = delete;

    // Reads `text`, replacing what the document held. Text that is not JSON throws JsonSyntaxError.
    void Parse(std::string text);

    const JsonValue& root() const { return *root_; }
    const std::string& text() const { return text_; }
    // The line on which `value` was written; 0 when it is not one of this document's values.
    int LineOf(const JsonValue* value) const;

private:
    std::string text_;
    JsonArena arena_;
    const JsonValue* root_ = &kEmpty;
    static const JsonValue kEmpty;
};

}  // namespace engine
