/*
 * Blends a colour from keys and checks them once at wake; bad keys are only logged, so Evaluate
 * guards itself again.
 */
#include "engine/present/Gradient.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/present/Keyframes.h"

namespace engine {

void Gradient::Awake() {
    bool rising = std::is_sorted(times.begin(), times.end());
    if (colors.size() != times.size() || !rising)
        Debug::LogError("Gradient on " + name() + ": needs one time per colour, rising from 0 to 1");
}

Color Gradient::Evaluate(float t) const {
    // Lists of unequal length give the first colour, since sampling indexes both together.
    if (colors.empty() || colors.size() != times.size()) return colors.empty() ? Color::White() : colors.front();
    return SampleKeyframes(times, colors, math::Clamp01(t), Color::Lerp);
}

REGISTER_COMPONENT(Gradient, Component) { type.Field("colors", &Gradient::colors).Field("times", &Gradient::times); }

}  // namespace engine
