#pragma once
// Passed to OnCollisionEnter when a body or a character controller begins to touch a solid
// collider; each side receives the other's collider.
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace engine {

class Body;
class Collider;
class GameObject;

struct Collision {
    Ref<Collider> collider;      // the other side's collider
    Ref<Body> body;              // the other side's body, if any
    Vector3 point{0};
    Vector3 normal{0};           // points from the other side towards the receiver
    Vector3 relativeVelocity{0}; // the other side's velocity minus the receiver's

    GameObject* gameObject() const;
};

}  // namespace engine
