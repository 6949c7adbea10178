/*
 * Both queries copy raw pointers out of the owning list in its order, skipping empty slots and
 * destroyed objects, so a result can be shorter than ObjectCount().
 */
#include "engine/runtime/Scene.h"

#include "engine/core/GameObject.h"

namespace engine {

std::vector<GameObject*> Scene::GetRootGameObjects() const {
    std::vector<GameObject*> roots;
    for (auto& o : objects_)
        if (o && !o->IsDestroyed() && !o->transform->parent()) roots.push_back(o.get());
    return roots;
}

std::vector<GameObject*> Scene::Objects() const {
    std::vector<GameObject*> all;
    all.reserve(objects_.size());
    for (auto& o : objects_)
        if (o && !o->IsDestroyed()) all.push_back(o.get());
    return all;
}

}  // namespace engine
