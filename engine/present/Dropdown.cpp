/*
 * Keeps the chosen index, the caption and the listeners in step. Changes of `value` go through
 * SetValue, while changes to the list refresh the caption without raising the event.
 */
#include "engine/present/Dropdown.h"

#include <algorithm>

#include "engine/core/GameObject.h"

namespace engine {

void Dropdown::SetValue(int index) {
    // With three entries, 7 becomes 2; an empty list gives 0. The cast comes before the
    // subtraction because an unsigned size of 0 minus 1 would wrap.
    index = std::clamp(index, 0, std::max(0, static_cast<int>(options.size()) - 1));
    if (index == value.get()) return;
    // Stored quietly, since a plain assignment would lead back into SetValue. The caption is
    // updated before listeners run, so they see the new entry.
    value.SetWithoutNotify(index);
    RefreshShownValue();
    onValueChanged.Invoke(index);
}

void Dropdown::RefreshShownValue() {
    Text* caption = captionText.Get();
    if (!caption) return;
    int i = value.get();
    caption->text = i >= 0 && i < static_cast<int>(options.size()) ? options[static_cast<size_t>(i)] : "";
}

void Dropdown::ClearOptions() {
    options.clear();
    value.SetWithoutNotify(0);
    RefreshShownValue();
}

void Dropdown::AddOptions(const std::vector<std::string>& entries) {
    options.insert(options.end(), entries.begin(), entries.end());
    RefreshShownValue();
}

REGISTER_COMPONENT(Dropdown, Selectable) {
    type.Field("options", &Dropdown::options)
        .Field("value", &Dropdown::value)
        .Field("captionText", &Dropdown::captionText)
        .Field("onValueChanged", &Dropdown::onValueChanged)
        .Method("SetValue", &Dropdown::SetValue)
        .Method("RefreshShownValue", &Dropdown::RefreshShownValue);
}

}  // namespace engine
