/*
 * Receives calls by registered name, one method per argument kind, and leaves two traces: the
 * value in a field and a log line starting with the object's name. Checks may use either, so the
 * wording of the lines matters as much as the fields.
 */
#include "ProbeTarget.h"

#include "engine/core/Log.h"
#include "engine/runtime/Application.h"

namespace probe {
using namespace engine;

// Increments before logging, so the first call logs "hit 1".
void ProbeTarget::Hit() {
    hits++;
    Debug::Log(gameObject->name + " hit " + std::to_string(hits));
}
void ProbeTarget::SetCount(int value) {
    count = value;
    Debug::Log(gameObject->name + " count " + std::to_string(value));
}
// std::to_string prints a float with six decimals, so 0.5 is logged as "ratio 0.500000".
void ProbeTarget::SetRatio(float value) {
    ratio = value;
    Debug::Log(gameObject->name + " ratio " + std::to_string(value));
}
void ProbeTarget::SetFlag(bool value) {
    flag = value;
    Debug::Log(gameObject->name + (value ? " flag on" : " flag off"));
}
void ProbeTarget::SetLabel(const std::string& value) {
    label = value;
    Debug::Log(gameObject->name + " label " + value);
}

void ProbeTarget::Quit() { Application::Quit(); }

REGISTER_COMPONENT(ProbeTarget, Behaviour) {
    type.Field("count", &ProbeTarget::count)
        .Field("ratio", &ProbeTarget::ratio)
        .Field("flag", &ProbeTarget::flag)
        .Field("label", &ProbeTarget::label)
        .Field("hits", &ProbeTarget::hits)
        .Method("Hit", &ProbeTarget::Hit)
        .Method("SetCount", &ProbeTarget::SetCount)
        .Method("SetRatio", &ProbeTarget::SetRatio)
        .Method("SetFlag", &ProbeTarget::SetFlag)
        .Method("SetLabel", &ProbeTarget::SetLabel)
        .Method("Quit", &ProbeTarget::Quit);
}

}  // namespace probe
