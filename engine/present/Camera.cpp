/*
 * Finds the main camera by a fresh search on each call, giving null when no enabled camera has the
 * tag.
 */
#include "engine/present/Camera.h"

#include "engine/core/GameObject.h"
#include "engine/runtime/Engine.h"

namespace engine {

Camera* Camera::main() {
    for (Camera* c : FindObjectsOfType<Camera>())
        if (c->enabled && c->CompareTag("MainCamera")) return c;
    return nullptr;
}

REGISTER_COMPONENT(Camera, Behaviour) { type.Field("fieldOfView", &Camera::fieldOfView); }

}  // namespace engine
