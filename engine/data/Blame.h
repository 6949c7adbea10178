#pragma once
// Whom a fault in a file is about, so every refusal reads the same way:
//     content/scenes/arrival.json:12: object 5 "Crate", Renderer.color: expected [r, g, b] or [r, g, b, a]
#include <string>
#include <string_view>

#include "engine/data/JsonValue.h"

namespace engine {

class SceneFile;
struct ValueFault;

class Blame {
public:
    // `who` names the thing in the file, as `object 5 "Crate"` or `scene 3`; empty for the file itself.
    Blame(const SceneFile& file, std::string who) : file_(file), who_(std::move(who)) {}
    // Entry `position` of a file's "objects": named by its id and name, or `objects[3]` when it has
    // no usable id. Worked out only for a message, as most entries never need one.
    Blame(const SceneFile& file, const JsonValue& entry, size_t position) : file_(file), entry_(&entry), position_(position) {}

    static std::string Object(std::string_view id, std::string_view name);

    // Throws a SceneError; `node` is the offending value, for the line.
    [[noreturn]] void Fail(std::string_view field, const JsonValue* node, std::string_view what) const;
    // The same for a fault found inside the value of `field`.
    [[noreturn]] void Fail(std::string_view field, const ValueFault& fault) const;

private:
    std::string Who() const;

    const SceneFile& file_;
    std::string who_;
    const JsonValue* entry_ = nullptr;
    size_t position_ = 0;
};

}  // namespace engine
