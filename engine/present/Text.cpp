/*
 * Holds a text element's alignment check, which runs when the element wakes, and its registration
 * by field name.
 */
#include "engine/present/Text.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace engine {

bool Text::IsAlignment(const std::string& value) {
    static const char* names[] = {"UpperLeft",  "UpperCenter",  "UpperRight", "MiddleLeft", "MiddleCenter",
                                  "MiddleRight", "LowerLeft", "LowerCenter", "LowerRight"};
    for (const char* n : names)
        if (value == n) return true;
    return false;
}

// An unknown alignment is only logged: the string stays as it was and the element goes on.
void Text::Awake() {
    if (!IsAlignment(alignment)) Debug::LogError("Text on " + name() + ": unknown alignment '" + alignment + "'");
}

REGISTER_COMPONENT(Text, Graphic) {
    type.Field("text", &Text::text).Field("fontSize", &Text::fontSize).Field("alignment", &Text::alignment);
}

}  // namespace engine
