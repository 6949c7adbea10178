#pragma once
// A capsule along the object's up axis that moves only when asked, sliding along the solid
// colliders it meets. It is a collider itself: casts find it, and it sets off triggers.
#include "engine/physics/Collider.h"
#include "engine/physics/CollisionFlags.h"
#include "engine/physics/TouchMemory.h"

namespace engine {

class CharacterController : public Collider {
public:
    Watched<float> height{this, 2.0f};
    Watched<float> radius{this, 0.5f};
    Watched<Vector3> center{this, Vector3(0)};

    // Results of the last Move.
    CollisionFlags collisionFlags = CollisionFlags::None;
    bool isGrounded = false;
    // The displacement done over the frame time (the step inside a fixed step); zero at rest.
    Vector3 velocity{0};

    // Moves by `motion` against solid colliders, then calls OnControllerColliderHit on this
    // object's components once per collider touched. A controller that is disabled or inactive
    // does not move and reports no flags.
    CollisionFlags Move(const Vector3& motion);

    LocalShape Shape() const override {
        return {LocalShape::Kind::Capsule, 1, center, Vector3(radius.value(), height.value(), 0)};
    }

private:
    TouchMemory touching_;
};

}  // namespace engine
