#pragma once
// A named object in a scene: tag, layer, its own active switch, a Transform and an ordered list
// of components. The scene owns it; everything else refers to it through Ref<GameObject>.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"

namespace engine {

class Scene;

class GameObject : public Object {
public:
    std::string name;
    std::string tag = "Untagged";
    int layer = 0;
    Transform* transform = nullptr;

    ~GameObject() override;

    // Creates an active object in the active scene (or the scene being built by a load).
    static GameObject* Create(const std::string& name = "GameObject");
    // A copy of `original` and its children with every component and field value; references
    // inside the copied tree point at the copies.
    static GameObject* Instantiate(const GameObject& original, const Vector3& position, const Quaternion& rotation,
                                   Transform* parent = nullptr);
    static GameObject* Instantiate(const GameObject& original, Transform* parent = nullptr);

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool active);
    bool CompareTag(const std::string& t) const { return tag == t; }
    Scene* scene() const { return scene_; }
    uint64_t SceneOrder() const { return sequence_; }

    template <class T>
    T* AddComponent() {
        return static_cast<T*>(AddComponentOfType<T>(*this));
    }
    Component* AddComponent(const TypeInfo& type) { return type.addTo ? type.addTo(*this) : nullptr; }

    // First match in component order; derived types count.
    template <class T>
    T* GetComponent() const {
        const TypeInfo& want = TypeOf<T>();
        for (auto& c : components_)
            if (!c->IsDestroyed() && Is<T>(*c, want)) return static_cast<T*>(c.get());
        return nullptr;
    }
    Component* GetComponent(const TypeInfo& type) const;
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> found;
        const TypeInfo& want = TypeOf<T>();
        for (auto& c : components_)
            if (!c->IsDestroyed() && Is<T>(*c, want)) found.push_back(static_cast<T*>(c.get()));
        return found;
    }
    // This object first, then its children depth first; inactive ones only when asked.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        std::vector<const GameObject*> stack{this};  // no recursion: hierarchies may be deep
        while (!stack.empty()) {
            const GameObject* o = stack.back();
            stack.pop_back();
            if (!includeInactive && !o->activeInHierarchy_) continue;
            if (T* t = o->GetComponent<T>()) return t;
            const auto& children = o->transform->children();
            for (auto it = children.rbegin(); it != children.rend(); ++it) stack.push_back((*it)->gameObject);
        }
        return nullptr;
    }
    template <class T>
    T* GetComponentInParent() const {
        for (const Transform* t = transform; t; t = t->parent())
            if (T* c = t->gameObject->GetComponent<T>()) return c;
        return nullptr;
    }
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }
    // The component as a T, or null: GetComponent's test for one component.
    template <class T>
    static T* As(Component& c) {
        return Is<T>(c, TypeOf<T>()) ? static_cast<T*>(&c) : nullptr;
    }

    // Found among active objects of every loaded scene, persistent ones included.
    static GameObject* Find(const std::string& nameOrPath);
    static GameObject* FindWithTag(const std::string& tag);
    static std::vector<GameObject*> FindGameObjectsWithTag(const std::string& tag);

private:
    friend class Engine;
    friend class Scene;
    // By the registered type chain where both types are registered (a few pointer compares);
    // classes only tests or helpers know are asked the language.
    template <class T>
    static bool Is(const Component& c, const TypeInfo& want) {
        const TypeInfo& have = c.Type();
        if (!want.name.empty() && !have.name.empty()) return have.IsA(want);
        return dynamic_cast<const T*>(&c) != nullptr;
    }
    template <class T>
    friend Component* AddComponentOfType(GameObject&);
    Component* Attach(std::unique_ptr<Component> component, const TypeInfo& type);

    std::vector<std::unique_ptr<Component>> components_;
    Scene* scene_ = nullptr;
    uint64_t sequence_ = 0;
    uint32_t nextComponentIndex_ = 0;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = false;
    bool pendingDestroy_ = false;
};

using GameObjectRef = Ref<GameObject>;

template <class T>
Component* AddComponentOfType(GameObject& object) {
    return object.Attach(std::make_unique<T>(), TypeOf<T>());
}

template <class T>
T* Component::GetComponent() const {
    return gameObject->GetComponent<T>();
}

// Destroy at the end of this frame; DestroyImmediate at once. Children go with their parent.
void Destroy(GameObject* object);
void Destroy(Component* component);
void DestroyImmediate(GameObject* object);
void DestroyImmediate(Component* component);
// Moves a root object (and its children) to the persistent set that survives scene loads.
void DontDestroyOnLoad(GameObject* object);

// Active objects carrying T, in scene order.
template <class T>
T* FindObjectOfType();
template <class T>
std::vector<T*> FindObjectsOfType();

}  // namespace engine
