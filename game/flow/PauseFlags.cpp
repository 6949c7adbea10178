/*
 * Sets a named bool on a component through its type record, reporting failure instead of writing
 * when the name does not fit.
 */
#include "game/flow/PauseFlags.h"

#include "engine/core/Log.h"
#include "engine/core/TypeRegistry.h"

namespace game {
using namespace engine;

bool SetPauseFlag(Behaviour* controller, const std::string& flag, bool value) {
    if (!controller) {
        Debug::LogError("No pause controller to set " + flag + " on");
        return false;
    }
    const FieldInfo* field = controller->Type().FindField(flag);
    // The kind check must come before the cast below, since writing a bool through another field's
    // address would corrupt that field.
    if (!field || field->type->kind != FieldKind::Bool) {
        Debug::LogError(controller->Type().name + " has no bool field " + flag);
        return false;
    }
    *static_cast<bool*>(field->Address(*controller)) = value;
    return true;
}

}  // namespace game
