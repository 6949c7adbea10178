#include "engine/present/Slider.h"

#include <cmath>

#include "engine/core/GameObject.h"

namespace engine {

void Slider::SetValue(float v) {
    if (std::isnan(v)) return;
    v = std::clamp(v, std::min(minValue, maxValue), std::max(minValue, maxValue));
    if (wholeNumbers) v = std::round(v);
    if (v == value.get()) return;
    value.SetWithoutNotify(v);
    onValueChanged.Invoke(v);
}

float Slider::normalizedValue() const {
    return maxValue == minValue ? 0.0f : math::Clamp01((value - minValue) / (maxValue - minValue));
}

REGISTER_COMPONENT(Slider, Selectable) {
    type.Field("minValue", &Slider::minValue)
        .Field("maxValue", &Slider::maxValue)
        .Field("wholeNumbers", &Slider::wholeNumbers)
        .Field("value", &Slider::value)
        .Field("onValueChanged", &Slider::onValueChanged)
        .Method("SetValue", &Slider::SetValue);
}

}  // namespace engine
