#pragma once
// Test-only: counts what it reads from the three input layers each frame, so scripts can check
// that press, hold, release, axis and pointer reach the game as written.
#include "engine/core/GameObject.h"

namespace probe {

class ProbeInput : public engine::Behaviour {
public:
    int spaceDowns = 0;
    int spaceUps = 0;
    int spaceHeldFrames = 0;
    int escapeDowns = 0;
    int anyKeyDowns = 0;
    int mouseDowns = 0;
    int touchEDowns = 0;
    int touchEHeldFrames = 0;
    float horizontal = 0.0f;
    float lookX = 0.0f;
    float pointerX = 0.0f;

protected:
    void Update() override;
};

}  // namespace probe
