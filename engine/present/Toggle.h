#pragma once
// An on/off switch. Assigning `isOn` from code raises `onValueChanged` with the new state when
// it changes; a click flips it. "SetIsOn" is the same as assigning, by name.
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/present/Selectable.h"
#include "engine/present/ValueField.h"

namespace engine {

class Toggle : public Selectable {
public:
    ValueField<bool, Toggle> isOn{this, &Toggle::SetIsOn};
    Event onValueChanged;

    void SetIsOn(bool on);

protected:
    void OnClick() override { isOn = !isOn; }
};

using ToggleRef = Ref<Toggle>;

}  // namespace engine
