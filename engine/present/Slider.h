#pragma once
// A slider between `minValue` and `maxValue`. Assigning `value` from code keeps it in range and,
// when it changes, raises `onValueChanged` with the new value, as the toolkit does; "SetValue"
// is the same by name (the runner moves a slider with it). A wired `fillImage` shows the value
// as its fill amount, as a bar's fill follows its slider.
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/present/Image.h"
#include "engine/present/Selectable.h"
#include "engine/present/ValueField.h"

namespace engine {

class Slider : public Selectable {
public:
    float minValue = 0;
    float maxValue = 1;
    bool wholeNumbers = false;
    ImageRef fillImage;
    ValueField<float, Slider> value{this, &Slider::SetValue};
    Event onValueChanged;

    void SetValue(float v);
    // Where the value sits between the ends, 0 to 1 (0 when the ends meet).
    float normalizedValue() const;

protected:
    // A tenth of the range per step of the wheel, or one whole number.
    void OnScroll(float amount) override;
};

using SliderRef = Ref<Slider>;

}  // namespace engine
