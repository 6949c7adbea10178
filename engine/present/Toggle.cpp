/*
 * Switches a toggle and tells its listeners about real changes only.
 */
#include "engine/present/Toggle.h"

#include "engine/core/GameObject.h"

namespace engine {

void Toggle::SetIsOn(bool on) {
    if (on == isOn.get()) return;
    // Assigning `isOn` here would call SetIsOn again without end.
    isOn.SetWithoutNotify(on);
    onValueChanged.Invoke(on);
}

REGISTER_COMPONENT(Toggle, Selectable) {
    type.Field("isOn", &Toggle::isOn).Field("onValueChanged", &Toggle::onValueChanged).Method("SetIsOn", &Toggle::SetIsOn);
}

}  // namespace engine
