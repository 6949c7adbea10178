/*
 * Registers the capsule collider type with its shape fields, including the integer that selects
 * the local axis.
 */
#include "engine/physics/CapsuleCollider.h"

#include "engine/core/GameObject.h"

namespace engine {

REGISTER_COMPONENT(CapsuleCollider, Collider) {
    type.Field("center", &CapsuleCollider::center)
        .Field("radius", &CapsuleCollider::radius)
        .Field("height", &CapsuleCollider::height)
        .Field("direction", &CapsuleCollider::direction);
}

}  // namespace engine
