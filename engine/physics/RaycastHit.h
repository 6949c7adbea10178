#pragma once
// What a ray or sphere cast found: the nearest collider, where and how its surface faces.
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace engine {

class Body;
class Collider;
class GameObject;
class Transform;

struct RaycastHit {
    Ref<Collider> collider;
    Vector3 point{0};
    Vector3 normal{0};
    float distance = 0;

    Transform* transform() const;
    GameObject* gameObject() const;
    Body* body() const;  // the collider's attached body, if any
};

}  // namespace engine
