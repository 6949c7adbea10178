#pragma once
// A box turned and scaled with its object.
#include "engine/physics/Collider.h"

namespace engine {

class BoxCollider : public Collider {
public:
    Watched<Vector3> center{this, Vector3(0)};
    Watched<Vector3> size{this, Vector3(1)};

    LocalShape Shape() const override { return {LocalShape::Kind::Box, 1, center, size}; }
};

}  // namespace engine
