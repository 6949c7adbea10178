/*
 * Holds the look-speed factor in the input layer, a slider and a stored whole percent. Waking
 * applies the stored value, enabling the page shows the input layer's value, and SetLookSpeed
 * writes a new one to input and store.
 */
#include "game/menus/LookSpeed.h"

#include <algorithm>
#include <cmath>

#include "engine/input/Input.h"
#include "engine/store/SettingsStore.h"

namespace game {

namespace {
constexpr const char* kKey = "Look_Speed";

// A NaN would pass through std::clamp unchanged, so non-finite input becomes 1.0; 5.0 becomes 3.0.
float Clamped(float speed) {
    return std::isfinite(speed) ? std::clamp(speed, LookSpeed::kMinimum, LookSpeed::kMaximum) : 1.0f;
}
}  // namespace

void LookSpeed::Awake() { Input::SetLookSpeed(Clamped(static_cast<float>(SettingsStore::GetInt(kKey, 100)) / 100)); }

void LookSpeed::OnEnable() {
    if (!lookSlider) return;
    lookSlider->minValue = kMinimum;
    lookSlider->maxValue = kMaximum;
    lookSlider->value.SetWithoutNotify(Input::lookSpeed());
}

void LookSpeed::SetLookSpeed(float speed) {
    speed = Clamped(speed);
    Input::SetLookSpeed(speed);
    // The store holds whole percents: 1.234 is kept as 123, while this run goes on at 1.234.
    const int percent = static_cast<int>(std::lround(speed * 100));
    if (SettingsStore::GetInt(kKey, 100) != percent) SettingsStore::SetInt(kKey, percent);
}

REGISTER_COMPONENT(LookSpeed, Behaviour) {
    type.Field("lookSlider", &LookSpeed::lookSlider).Method("SetLookSpeed", &LookSpeed::SetLookSpeed);
}

}  // namespace game
