#pragma once
// Muffles the sound of its object's source (or of the listener it sits with) above the cutoff,
// in hertz; 22000 lets everything through, about 1000 sounds like being under water.
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {

class LowPassFilter : public Behaviour {
public:
    float cutoffFrequency = 5000;
};

using LowPassFilterRef = Ref<LowPassFilter>;

}  // namespace engine
