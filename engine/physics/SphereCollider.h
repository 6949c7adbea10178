#pragma once
// A sphere; under a non-uniform scale it takes the largest axis.
#include "engine/physics/Collider.h"

namespace engine {

class SphereCollider : public Collider {
public:
    Vector3 center{0};
    float radius = 0.5f;

    LocalShape Shape() const override { return {LocalShape::Kind::Sphere, 1, center, Vector3(radius, 0, 0)}; }
    std::span<const std::byte> ShapeFields() const override { return FieldBlock(center, radius); }
};

}  // namespace engine
