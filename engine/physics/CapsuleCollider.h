#pragma once
// A capsule along one local axis (direction 0 x, 1 y, 2 z); `height` includes both caps.
#include "engine/physics/Collider.h"

namespace engine {

class CapsuleCollider : public Collider {
public:
    Watched<Vector3> center{this, Vector3(0)};
    Watched<float> radius{this, 0.5f};
    Watched<float> height{this, 2.0f};
    Watched<int> direction{this, 1};

    LocalShape Shape() const override {
        return {LocalShape::Kind::Capsule, direction, center, Vector3(radius.value(), height.value(), 0)};
    }
};

}  // namespace engine
