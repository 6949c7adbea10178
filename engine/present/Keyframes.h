#pragma once
// Piecewise-linear sampling of keyed values: before the first key the first value holds, after
// the last the last holds. Shared by animator property tracks and colour gradients.
#include <cstddef>
#include <vector>

namespace engine {

// `times` ascending, one per value; `lerp(a, b, t)` blends two values.
template <class V, class Lerp>
V SampleKeyframes(const std::vector<float>& times, const std::vector<V>& values, float t, Lerp lerp) {
    if (values.empty()) return V{};
    if (t <= times.front()) return values.front();
    for (size_t i = 1; i < times.size(); ++i) {
        if (t < times[i]) {
            float span = times[i] - times[i - 1];
            return lerp(values[i - 1], values[i], span > 0 ? (t - times[i - 1]) / span : 1.0f);
        }
    }
    return values.back();
}

}  // namespace engine
