/*
 * Turns a fault in a scene file into the text of one SceneError. Who names the culprit, from the
 * text given at construction or from the entry's own JSON, and both Fail overloads end in the same
 * throw.
 */
#include "engine/data/Blame.h"

#include "engine/data/JsonShape.h"
#include "engine/data/SceneError.h"
#include "engine/data/SceneFile.h"
#include "engine/data/ValueConverter.h"

namespace engine {

std::string Blame::Object(std::string_view id, std::string_view name) {
    std::string who = "object ";
    who += id;
    if (!name.empty()) {
        who += " \"";
        who += name;
        who += '"';
    }
    return who;
}

std::string Blame::Who() const {
    if (!entry_) return who_;
    const JsonValue* id = entry_->Find("id");
    if (!id || !id->IsWhole()) return "objects[" + std::to_string(position_) + "]";
    const JsonValue* name = entry_->Find("name");
    return Object(std::to_string(id->Whole()), name && name->IsText() ? name->Text() : "");
}

void Blame::Fail(std::string_view field, const JsonValue* node, std::string_view what) const {
    const std::string who = Who();
    std::string message = file_.path();
    // A line of 0 means none is known; the path is then followed directly by the culprit.
    if (int line = file_.LineOf(node)) {
        message += ':';
        message += std::to_string(line);
    }
    message += ": ";
    message += who;
    if (!field.empty()) {
        // With no culprit, as for the file itself, the field comes right after the path and needs
        // no comma.
        if (!who.empty()) message += ", ";
        message += field;
    }
    message += ": ";
    message += what;
    throw SceneError(message);
}

void Blame::Fail(std::string_view field, const ValueFault& fault) const {
    // The fault's own position extends the field name, so the two are joined without a separator.
    Fail(std::string(field) + fault.where, fault.node, fault.what);
}

}  // namespace engine
