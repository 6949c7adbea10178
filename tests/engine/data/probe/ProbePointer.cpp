/*
 * Turns the two pointer callbacks into registered counters and log lines that carry the object's
 * name, so several probes can be told apart.
 */
#include "ProbePointer.h"

#include "engine/core/Log.h"

namespace probe {
using namespace engine;

void ProbePointer::OnPointerEnter() {
    enters++;
    Debug::Log(gameObject->name + " pointer enter");
}
void ProbePointer::OnPointerExit() {
    exits++;
    Debug::Log(gameObject->name + " pointer exit");
}

REGISTER_COMPONENT(ProbePointer, Behaviour) {
    type.Field("enters", &ProbePointer::enters).Field("exits", &ProbePointer::exits);
}

}  // namespace probe
