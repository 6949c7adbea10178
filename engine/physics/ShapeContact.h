#pragma once
// How two world shapes touch: the depth by which `a` sinks into `b` (negative: the gap between
// them), the unit normal that pushes `a` out of `b`, and a point on b's surface. Triggers ask
// whether the depth is positive; controllers and bodies push out along the normal.
#include <optional>

#include "engine/physics/WorldShape.h"

namespace engine {

struct Contact {
    Vector3 normal{0, 1, 0};
    float depth = 0;
    Vector3 point{0};
};

// Nothing when the shapes are further apart than `reach`.
std::optional<Contact> ShapeContact(const WorldShape& a, const WorldShape& b, float reach = 0);

// Whether `a` sinks into `b` (a positive depth), often told without working out the contact.
bool ShapesOverlap(const WorldShape& a, const WorldShape& b);

}  // namespace engine
