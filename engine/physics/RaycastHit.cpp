/*
 * Reads the transform, object and body through the hit collider at each call, giving null when
 * there is no collider.
 */
#include "engine/physics/RaycastHit.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"

namespace engine {

Transform* RaycastHit::transform() const { return collider ? collider->transform : nullptr; }
GameObject* RaycastHit::gameObject() const { return collider ? collider->gameObject : nullptr; }
Body* RaycastHit::body() const { return collider ? collider->attachedBody() : nullptr; }

}  // namespace engine
