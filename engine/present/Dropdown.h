#pragma once
// A drop-down list: `options` are the entries' texts, `value` the chosen entry's index and
// `captionText` the text element that shows it. Assigning `value` from code keeps it among the
// entries and, when it changes, shows the new entry and raises `onValueChanged` with the index;
// "SetValue" is the same by name.
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/present/Selectable.h"
#include "engine/present/Text.h"
#include "engine/present/ValueField.h"

namespace engine {

class Dropdown : public Selectable {
public:
    std::vector<std::string> options;
    ValueField<int, Dropdown> value{this, &Dropdown::SetValue};
    TextRef captionText;
    Event onValueChanged;

    void SetValue(int index);
    // Shows the chosen entry's text in `captionText`.
    void RefreshShownValue();
    // Empties the list and quietly selects entry 0.
    void ClearOptions();
    void AddOptions(const std::vector<std::string>& entries);

protected:
    void Awake() override { RefreshShownValue(); }
};

using DropdownRef = Ref<Dropdown>;

}  // namespace engine
