#pragma once
// A box turned and scaled with its object.
#include "engine/physics/Collider.h"

namespace engine {

class BoxCollider : public Collider {
public:
    Vector3 center{0};
    Vector3 size{1};

    LocalShape Shape() const override { return {LocalShape::Kind::Box, 1, center, size}; }
    std::span<const std::byte> ShapeFields() const override { return FieldBlock(center, size); }
};

}  // namespace engine
