/*
 * Registers the sphere's centre and radius under the names "center" and "radius".
 */
#include "engine/physics/SphereCollider.h"

#include "engine/core/GameObject.h"

namespace engine {

REGISTER_COMPONENT(SphereCollider, Collider) {
    type.Field("center", &SphereCollider::center).Field("radius", &SphereCollider::radius);
}

}  // namespace engine
