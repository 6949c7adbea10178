#pragma once
// A ray, or a sphere swept along a ray, against one world shape. A shape the ray or sphere
// starts inside is not hit: casts report surfaces met on the way, as the game's probes expect.
#include <optional>

#include "engine/physics/WorldShape.h"

namespace engine {

struct CastHit {
    float distance = 0;
    Vector3 point{0};   // on the shape's surface
    Vector3 normal{0};  // the surface's outward normal there
};

// `dir` is a unit vector; `radius` 0 casts a ray.
std::optional<CastHit> ShapeCast(const WorldShape& shape, const Vector3& origin, const Vector3& dir,
                                 float maxDistance, float radius);

}  // namespace engine
