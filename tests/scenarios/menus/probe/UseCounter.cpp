/*
 * Each interaction raises the count first, then logs the object's name with "used".
 */
#include "UseCounter.h"

#include "engine/core/Log.h"

namespace probe {

void UseCounter::Interact() {
    ++uses;
    engine::Debug::Log(gameObject->name + " used");
}

REGISTER_COMPONENT(UseCounter, game::Interactable) { type.Field("uses", &UseCounter::uses); }

}  // namespace probe
