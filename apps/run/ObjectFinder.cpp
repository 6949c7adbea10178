/*
 * Looks up live objects by walking the current engine's objects and keeping the first match.
 * PathOf goes the other way and builds an object's path by climbing its parents.
 */
#include "ObjectFinder.h"

#include "engine/runtime/Engine.h"

namespace runner {

using engine::GameObject;

GameObject* ObjectFinder::Find(const std::string& nameOrPath) {
    const size_t slash = nameOrPath.find('/');
    const std::string head = nameOrPath.substr(0, slash);
    GameObject* found = nullptr;
    engine::Engine::Current().ForEachObject([&](GameObject& o) {
        // The walk goes on after a match, so later objects are skipped here. If an object has the
        // right name but lacks the rest of the path, the search continues with the next one.
        if (found || o.name != head) return;
        if (slash == std::string::npos) found = &o;
        else if (engine::Transform* t = o.transform->Find(nameOrPath.substr(slash + 1))) found = t->gameObject;
    });
    return found;
}

GameObject* ObjectFinder::FirstWith(const engine::TypeInfo& type) {
    GameObject* found = nullptr;
    engine::Engine::Current().ForEachObject([&](GameObject& o) {
        if (!found && o.GetComponent(type)) found = &o;
    });
    return found;
}

std::string ObjectFinder::PathOf(const GameObject& object) {
    std::string path = object.name;
    for (const engine::Transform* t = object.transform->parent(); t; t = t->parent()) path = t->gameObject->name + "/" + path;
    return path;
}

}  // namespace runner
