#pragma once
// A colour gradient: colour keys at times from 0 to 1, blended linearly between them. It is a
// component so that scene data can give its keys (parallel lists `colors` and `times`, times
// rising); a health bar's fill, for one, takes its colour from it.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace engine {

class Gradient : public Component {
public:
    std::vector<Color> colors;
    std::vector<float> times;

    // t is clamped to 0..1; before the first key the first colour holds, after the last the last.
    // No keys read as white.
    Color Evaluate(float t) const;

protected:
    void Awake() override;
};

using GradientRef = Ref<Gradient>;

}  // namespace engine
