#pragma once
// Test-only: logs a number from the engine's generator when it starts, so a run shows its seed.
#include "engine/core/GameObject.h"

namespace probe {

class ProbeRandom : public engine::Behaviour {
protected:
    void Start() override;
};

}  // namespace probe
