#pragma once
// Passed to OnControllerColliderHit, once per collider a character controller's move touched.
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace engine {

class Body;
class CharacterController;
class Collider;
class GameObject;

struct ControllerColliderHit {
    Ref<CharacterController> controller;
    Ref<Collider> collider;
    // The dynamic body behind the collider; null for none or a kinematic one, since nothing
    // there can be pushed (the collider's attachedBody() still names a kinematic body).
    Ref<Body> body;
    Vector3 point{0};
    Vector3 normal{0};
    Vector3 moveDirection{0};
    float moveLength = 0;  // how far the controller had moved in this move when it touched

    GameObject* gameObject() const;
};

}  // namespace engine
