#pragma once
// Objects as a script names them: by name or by path "Parent/Child", inactive ones included,
// the persistent set first, then the open scene, each in scene order.
#include <string>

namespace engine {
class GameObject;
struct TypeInfo;
}  // namespace engine

namespace runner {

class ObjectFinder {
public:
    // The first object with this name, or whose path ends at this path; null when there is none.
    static engine::GameObject* Find(const std::string& nameOrPath);
    // The first object carrying a component of `type` (derived types count).
    static engine::GameObject* FirstWith(const engine::TypeInfo& type);
    // "Root/Child/Grandchild".
    static std::string PathOf(const engine::GameObject& object);
};

}  // namespace runner
