#pragma once
// A capsule along one local axis (direction 0 x, 1 y, 2 z); `height` includes both caps.
#include "engine/physics/Collider.h"

namespace engine {

class CapsuleCollider : public Collider {
public:
    Vector3 center{0};
    float radius = 0.5f;
    float height = 2.0f;
    int direction = 1;

    LocalShape Shape() const override {
        return {LocalShape::Kind::Capsule, direction, center, Vector3(radius, height, 0)};
    }
    std::span<const std::byte> ShapeFields() const override { return FieldBlock(center, direction); }
};

}  // namespace engine
