#pragma once
// Test-only: methods of every argument kind for bindings and `call`; each call is logged.
#include <string>

#include "engine/core/GameObject.h"

namespace probe {

class ProbeTarget : public engine::Behaviour {
public:
    int count = 0;
    float ratio = 0.0f;
    bool flag = false;
    std::string label;
    int hits = 0;

    void Hit();
    void SetCount(int value);
    void SetRatio(float value);
    void SetFlag(bool value);
    void SetLabel(const std::string& value);
    void Quit();
};

}  // namespace probe
