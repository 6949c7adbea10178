#pragma once
// A character's head that turns to face its target while activated, after everything else has
// moved in the frame, so it faces where the target ends up.
#include "engine/core/GameObject.h"

namespace game {
using namespace engine;

class HeadLookAt : public Behaviour {
public:
    bool activated = false;
    Ref<Transform> target;

protected:
    void LateUpdate() override;
};

}  // namespace game
