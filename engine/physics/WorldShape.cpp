/*
 * Places a collider's local shape in the world and computes the box that encloses it. Of applies
 * the transform and hands the result to Box or Segment, and isBox then tells Bounds which fields
 * to read.
 */
#include "engine/physics/WorldShape.h"

#include "engine/core/Transform.h"

namespace engine {

Aabb WorldShape::Bounds() const {
    if (isBox) {
        // Each rotated axis adds its absolute reach, so the extent covers all eight corners.
        Vector3 extent = glm::abs(axes[0]) * half.x + glm::abs(axes[1]) * half.y + glm::abs(axes[2]) * half.z;
        return {center - extent, center + extent};
    }
    return {glm::min(a, b) - Vector3(radius), glm::max(a, b) + Vector3(radius)};
}

WorldShape WorldShape::Segment(const Vector3& a, const Vector3& b, float radius) {
    WorldShape s;
    s.a = a;
    s.b = b;
    s.radius = radius;
    s.center = (a + b) * 0.5f;
    return s;
}

WorldShape WorldShape::Box(const Vector3& center, const Quaternion& rotation, const Vector3& half) {
    WorldShape s;
    s.isBox = true;
    s.center = center;
    s.axes = glm::mat3_cast(rotation);
    s.half = half;
    return s;
}

WorldShape WorldShape::Of(const LocalShape& local, const Transform& transform) {
    const Vector3 center = transform.TransformPoint(local.center);
    const Quaternion rotation = transform.rotation();
    const Vector3 scale = glm::abs(transform.lossyScale());
    switch (local.kind) {
        case LocalShape::Kind::Box:
            return Box(center, rotation, glm::abs(local.size * scale) * 0.5f);
        case LocalShape::Kind::Sphere: {
            float r = std::fabs(local.size.x) * std::max({scale.x, scale.y, scale.z});
            return Segment(center, center, r);
        }
        case LocalShape::Kind::Capsule: break;
    }
    // An out-of-range direction is clamped so that the indexing below stays within three
    // components.
    const int axis = std::clamp(local.direction, 0, 2);
    const float across = std::max(scale[(axis + 1) % 3], scale[(axis + 2) % 3]);
    const float r = std::fabs(local.size.x) * across;
    const float height = std::fabs(local.size.y) * scale[axis];
    Vector3 unit(0);
    unit[axis] = 1;
    // The height includes both round caps: height 2 and radius 0.5 put the ends 0.5 from the
    // centre. A height below twice the radius clamps to zero, leaving a sphere.
    const Vector3 offset = rotation * unit * std::max(0.0f, height * 0.5f - r);
    return Segment(center - offset, center + offset, r);
}

}  // namespace engine
