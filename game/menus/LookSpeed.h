#pragma once
// The look speed on the options page: how far a pixel of mouse motion or touch drag turns the
// view, as a factor of the default feel (0.2 degrees a pixel). The look's own sensitivities
// stay as the controllers set them; this scales the motion in the input layer. The choice is
// kept in the settings store under "Look_Speed" (percent) and applied when any options page
// wakes, so every level with a pause menu plays at the player's speed.
#include "engine/core/GameObject.h"
#include "engine/present/Slider.h"

namespace game {
using namespace engine;

class LookSpeed : public Behaviour {
public:
    static constexpr float kMinimum = 0.25f, kMaximum = 3.0f;

    SliderRef lookSlider;

    void SetLookSpeed(float speed);

protected:
    void Awake() override;
    void OnEnable() override;
};

}  // namespace game
