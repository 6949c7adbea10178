/*
 * Finds the touched object through the hit's collider, null without one.
 */
#include "engine/physics/ControllerColliderHit.h"

#include "engine/physics/Collider.h"

namespace engine {

GameObject* ControllerColliderHit::gameObject() const { return collider ? collider->gameObject : nullptr; }

}  // namespace engine
