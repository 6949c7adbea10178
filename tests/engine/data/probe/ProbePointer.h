#pragma once
// Test-only: counts the pointer entering and leaving its object.
#include "engine/core/GameObject.h"

namespace probe {

class ProbePointer : public engine::Behaviour {
public:
    int enters = 0;
    int exits = 0;

protected:
    void OnPointerEnter() override;
    void OnPointerExit() override;
};

}  // namespace probe
