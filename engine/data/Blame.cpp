#include "engine/data/Blame.h"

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

void Blame::Fail(std::string_view field, const nlohmann::json* node, std::string_view what) const {
    std::string message = file_.path();
    if (int line = file_.LineOf(node)) message += ":" + std::to_string(line);
    message += ": ";
    message += who_;
    if (!field.empty()) {
        if (!who_.empty()) message += ", ";
        message += field;
    }
    message += ": ";
    message += what;
    throw SceneError(message);
}

void Blame::Fail(std::string_view field, const ValueFault& fault) const {
    Fail(std::string(field) + fault.where, fault.node, fault.what);
}

}  // namespace engine
