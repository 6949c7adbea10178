#pragma once
// Where a slider's knob sits in its rectangle, shared by the picture and the mouse so the knob
// stays under the pointer: a square as high as the slider, travelling inside the rectangle.
#include <algorithm>

#include "engine/core/Math.h"
#include "engine/present/UIRect.h"

namespace engine {

struct SliderGeometry {
    static float Knob(const ScreenRect& r) { return std::min(std::max(10.0f, r.height), r.width); }
    // The knob's left edge for a fraction `t` (0 at the minimum, 1 at the maximum).
    static float KnobX(const ScreenRect& r, float t) { return r.x + (r.width - Knob(r)) * t; }
    // The fraction that puts the knob's centre at `x`.
    static float FractionAt(const ScreenRect& r, float x) {
        float travel = r.width - Knob(r);
        return travel > 0 ? math::Clamp01((x - r.x - Knob(r) / 2) / travel) : 0;
    }
};

}  // namespace engine
