#pragma once
// A sphere; under a non-uniform scale it takes the largest axis.
#include "engine/physics/Collider.h"

namespace engine {

class SphereCollider : public Collider {
public:
    Watched<Vector3> center{this, Vector3(0)};
    Watched<float> radius{this, 0.5f};

    LocalShape Shape() const override { return {LocalShape::Kind::Sphere, 1, center, Vector3(radius.value(), 0, 0)}; }
};

}  // namespace engine
