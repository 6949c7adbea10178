#pragma once
// A collider's shape as its fields describe it (LocalShape) and as it stands in the world
// (WorldShape). World shapes come in two kinds: an oriented box, or a segment swept by a radius;
// a sphere is a segment of length zero, so every query handles two kinds, not three.
#include <cstdint>

#include "engine/core/Math.h"
#include "engine/physics/Aabb.h"

namespace engine {

class Transform;

struct LocalShape {
    enum class Kind : uint8_t { Box, Sphere, Capsule };
    Kind kind = Kind::Box;
    int direction = 1;   // capsule axis: 0 x, 1 y, 2 z
    Vector3 center{0};
    Vector3 size{1};     // box: size; sphere: (radius, -, -); capsule: (radius, height, -)
    bool operator==(const LocalShape&) const = default;
};

struct WorldShape {
    bool isBox = false;
    // Box: centre, unit axes (columns) and half extents, all in world space.
    Vector3 center{0};
    glm::mat3 axes{1};
    Vector3 half{0};
    // Swept segment: ends and radius.
    Vector3 a{0}, b{0};
    float radius = 0;

    Aabb Bounds() const;
    WorldShape Moved(const Vector3& by) const {
        WorldShape s = *this;
        s.center += by;
        s.a += by;
        s.b += by;
        return s;
    }
    // The least width across the shape: how far it may step without passing through anything.
    float Thickness() const { return isBox ? 2.0f * std::min({half.x, half.y, half.z}) : 2.0f * radius; }
    // Scale multiplies the box per axis; spheres and capsules take the largest scale across them.
    static WorldShape Of(const LocalShape& local, const Transform& transform);
    static WorldShape Segment(const Vector3& a, const Vector3& b, float radius);
    static WorldShape Box(const Vector3& center, const Quaternion& rotation, const Vector3& half);
};

}  // namespace engine
