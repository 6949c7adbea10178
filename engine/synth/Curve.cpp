/*
 * Finds a curve's value by walking to the segment around a time, and turns recipe kinds into text.
 */
#include "engine/synth/ClipRecipe.h"

namespace engine::synth {

float Curve::At(float t) const {
    if (t <= points.front().first) return points.front().second;
    for (size_t i = 1; i < points.size(); ++i) {
        const auto& [t1, v1] = points[i];
        // The earlier points were at or before t, so t1 - t0 is above zero; from (0, 0) to (2,
        // 10), t = 0.5 gives 2.5.
        if (t < t1) {
            const auto& [t0, v0] = points[i - 1];
            return v0 + (v1 - v0) * (t - t0) / (t1 - t0);
        }
    }
    return points.back().second;
}

const char* RecipeKindName(RecipeKind kind) {
    switch (kind) {
        case RecipeKind::Sound: return "sound";
        case RecipeKind::Music: return "music";
        case RecipeKind::Voice: return "voice";
    }
    return "?";
}

}  // namespace engine::synth
