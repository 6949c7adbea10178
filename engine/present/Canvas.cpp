#include "engine/present/Canvas.h"

#include "engine/core/GameObject.h"

namespace engine {

bool Canvas::Shows(const GameObject& object) {
    if (!object.activeInHierarchy()) return false;
    for (const Transform* t = object.transform; t; t = t->parent())
        for (Canvas* c : t->gameObject->GetComponents<Canvas>())
            if (!c->enabled) return false;
    return true;
}

REGISTER_COMPONENT(Canvas, Behaviour) {}

}  // namespace engine
