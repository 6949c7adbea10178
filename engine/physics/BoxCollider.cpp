/*
 * Registers the box collider type with its centre and size fields.
 */
#include "engine/physics/BoxCollider.h"

#include "engine/core/GameObject.h"

namespace engine {

REGISTER_COMPONENT(BoxCollider, Collider) {
    type.Field("center", &BoxCollider::center).Field("size", &BoxCollider::size);
}

}  // namespace engine
