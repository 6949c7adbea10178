#pragma once
// The held gun lags behind the look: each frame it turns a little against the pointer's motion
// and eases back towards the rotation it started with.
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"

namespace game {
using namespace engine;

class BossPause;

class Sway : public Behaviour {
public:
    Ref<BossPause> bp;
    float intensity = 0;  // degrees per unit of look axis
    float smooth = 0;     // interpolation rate per second
    Quaternion origin_rotation = math::Identity();

protected:
    void Start() override;
    void Update() override;
};

}  // namespace game
