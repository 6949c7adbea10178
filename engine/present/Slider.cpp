/*
 * Clamps and optionally rounds a slider's value, then updates the fill image, and tells listeners
 * only when the value changed.
 */
#include "engine/present/Slider.h"

#include <cmath>

#include "engine/core/GameObject.h"

namespace engine {

void Slider::SetValue(float v) {
    // NaN would slip through the clamp and count as a change every time.
    if (std::isnan(v)) return;
    v = std::clamp(v, std::min(minValue, maxValue), std::max(minValue, maxValue));
    if (wholeNumbers) v = std::round(v);
    const bool changed = v != value.get();
    value.SetWithoutNotify(v);
    // The ends may have moved since the last value, so the fill follows every assignment.
    if (fillImage) fillImage->fillAmount = normalizedValue();
    if (changed) onValueChanged.Invoke(v);
}

float Slider::normalizedValue() const {
    // Equal ends would divide by zero; 15 between 10 and 20 gives 0.5.
    return maxValue == minValue ? 0.0f : math::Clamp01((value - minValue) / (maxValue - minValue));
}

void Slider::OnScroll(float amount) {
    // From 0 to 5 the step is 0.5, so an amount of 2 asks for a move of 1.
    const float step = wholeNumbers ? 1.0f : (maxValue - minValue) / 10;
    value = value + step * amount;
}

REGISTER_COMPONENT(Slider, Selectable) {
    type.Field("minValue", &Slider::minValue)
        .Field("maxValue", &Slider::maxValue)
        .Field("wholeNumbers", &Slider::wholeNumbers)
        .Field("fillImage", &Slider::fillImage)
        .Field("value", &Slider::value)
        .Field("onValueChanged", &Slider::onValueChanged)
        .Method("SetValue", &Slider::SetValue);
}

}  // namespace engine
