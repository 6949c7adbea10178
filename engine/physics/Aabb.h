#pragma once
// An axis-aligned box in world space: the broad phase's bounds for a collider or a tree node.
#include "engine/core/Math.h"

namespace engine {

struct Aabb {
    Vector3 min{0};
    Vector3 max{0};

    Vector3 Center() const { return (min + max) * 0.5f; }
    Vector3 Extents() const { return (max - min) * 0.5f; }
    // Half the surface area: the cost the tree minimises when it picks where a leaf goes.
    float Area() const {
        Vector3 d = max - min;
        return d.x * d.y + d.y * d.z + d.z * d.x;
    }
    bool Overlaps(const Aabb& o) const {
        return min.x <= o.max.x && max.x >= o.min.x && min.y <= o.max.y && max.y >= o.min.y && min.z <= o.max.z &&
               max.z >= o.min.z;
    }
    bool Contains(const Aabb& o) const {
        return min.x <= o.min.x && min.y <= o.min.y && min.z <= o.min.z && max.x >= o.max.x && max.y >= o.max.y &&
               max.z >= o.max.z;
    }
    Aabb Grown(float by) const { return {min - Vector3(by), max + Vector3(by)}; }
    static Aabb Union(const Aabb& a, const Aabb& b) { return {glm::min(a.min, b.min), glm::max(a.max, b.max)}; }

    // 1/dir per axis, finite even for a zero component so the slab test never meets 0 * inf.
    static Vector3 InverseDirection(const Vector3& d) {
        auto inv = [](float v) { return std::fabs(v) < 1e-20f ? std::copysign(1e20f, v) : 1.0f / v; };
        return {inv(d.x), inv(d.y), inv(d.z)};
    }
    // Slab test of the segment origin + dir * t, t in [0, maxT], with invDir from InverseDirection;
    // `enter` receives where the segment comes in (0 when it starts inside).
    bool RayEnters(const Vector3& origin, const Vector3& invDir, float maxT, float& enter) const {
        Vector3 t0 = (min - origin) * invDir;
        Vector3 t1 = (max - origin) * invDir;
        Vector3 lo = glm::min(t0, t1), hi = glm::max(t0, t1);
        enter = std::max(std::max(lo.x, lo.y), std::max(lo.z, 0.0f));
        float exit = std::min(std::min(hi.x, hi.y), std::min(hi.z, maxT));
        return enter <= exit;
    }
};

}  // namespace engine
