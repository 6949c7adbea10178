/*
 * Reads the other side's object off its collider, null without one.
 */
#include "engine/physics/Collision.h"

#include "engine/physics/Collider.h"

namespace engine {

GameObject* Collision::gameObject() const { return collider ? collider->gameObject : nullptr; }

}  // namespace engine
