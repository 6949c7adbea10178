/*
 * Attaches, finds, copies and destroys objects, leaving lifecycle and scene membership to the
 * current Engine. Copying takes two passes: CloneTree first builds the whole tree inactive and
 * notes which copy stands for which original, then Instantiate copies the field values and
 * redirects references through that table. The root is switched on last, so the copies come alive
 * with their fields in place. The searches go through the engine's objects and accept those active
 * in the hierarchy.
 */
#include "engine/core/GameObject.h"

#include <map>

#include "engine/core/Event.h"
#include "engine/core/Log.h"
#include "engine/runtime/Engine.h"

namespace engine {

GameObject::~GameObject() {
    // Last first: components may still speak to their transform as they go.
    while (!components_.empty()) components_.pop_back();
}

GameObject* GameObject::Create(const std::string& name) { return Engine::Current().CreateObject(name); }

Component* GameObject::Attach(std::unique_ptr<Component> component, const TypeInfo& type) {
    Component* c = component.get();
    c->gameObject = this;
    c->type_ = &type;
    // The object's sequence sits above the low 16 bits and the attach index within them, so
    // sorting by this number goes object by object, then by place. Sequence 3 with index 1 gives 3
    // * 65536 + 1 = 196609. The index must stay below 65536 or it runs into the sequence.
    c->order_ = (sequence_ << 16) | nextComponentIndex_++;
    // The first Transform attached becomes the object's own. A component attached before it would
    // keep a null transform, so the Transform has to come first.
    if (!transform) transform = dynamic_cast<Transform*>(c);
    c->transform = transform;
    components_.push_back(std::move(component));
    // Told last, when the component is fully linked and owned by the list.
    Engine::Current().ComponentAttached(*c);
    return c;
}

void GameObject::SetActive(bool active) { Engine::Current().SetObjectActive(*this, active); }

Component* GameObject::GetComponent(const TypeInfo& type) const {
    // Destroyed components can still be in the list until they are removed, so they are passed
    // over.
    for (auto& c : components_)
        if (!c->IsDestroyed() && c->Type().IsA(type)) return c.get();
    return nullptr;
}

GameObject* GameObject::Find(const std::string& nameOrPath) {
    size_t slash = nameOrPath.find('/');
    // With no slash, substr(0, npos) takes the whole text. "Root/Arm/Hand" gives the head "Root"
    // and leaves "Arm/Hand" for Transform::Find.
    std::string head = nameOrPath.substr(0, slash);
    GameObject* found = nullptr;
    Engine::Current().ForEachObject([&](GameObject& o) {
        // The visit goes on after a match, so `found` also keeps later objects from replacing the
        // first.
        if (found || !o.activeInHierarchy() || o.name != head) return;
        if (slash == std::string::npos) {
            found = &o;
        } else if (!o.transform->parent()) {
            // A path must start at a root object, while a plain name matches at any depth. If the
            // rest of the path is not found under this root, the search goes on to the next root
            // of that name.
            Transform* t = o.transform->Find(nameOrPath.substr(slash + 1));
            if (t && t->gameObject->activeInHierarchy()) found = t->gameObject;
        }
    });
    return found;
}

GameObject* GameObject::FindWithTag(const std::string& tag) {
    GameObject* found = nullptr;
    Engine::Current().ForEachObject([&](GameObject& o) {
        if (!found && o.activeInHierarchy() && o.tag == tag) found = &o;
    });
    return found;
}

std::vector<GameObject*> GameObject::FindGameObjectsWithTag(const std::string& tag) {
    std::vector<GameObject*> found;
    Engine::Current().ForEachObject([&](GameObject& o) {
        if (o.activeInHierarchy() && o.tag == tag) found.push_back(&o);
    });
    return found;
}

namespace {

using RemapTable = std::map<const Object*, Object*>;

// Copies one reflected value between raw addresses; both must hold the type that `type.kind` says.
// Plain kinds are assigned, and references and event targets are looked up in `remap`.
void CopyValue(const FieldType& type, void* dst, const void* src, const RemapTable& remap) {
    switch (type.kind) {
        case FieldKind::Bool: *static_cast<bool*>(dst) = *static_cast<const bool*>(src); break;
        case FieldKind::Int: *static_cast<int*>(dst) = *static_cast<const int*>(src); break;
        case FieldKind::Float: *static_cast<float*>(dst) = *static_cast<const float*>(src); break;
        case FieldKind::String: *static_cast<std::string*>(dst) = *static_cast<const std::string*>(src); break;
        case FieldKind::Vector2: *static_cast<Vector2*>(dst) = *static_cast<const Vector2*>(src); break;
        case FieldKind::Vector3: *static_cast<Vector3*>(dst) = *static_cast<const Vector3*>(src); break;
        case FieldKind::Color: *static_cast<Color*>(dst) = *static_cast<const Color*>(src); break;
        case FieldKind::Quaternion: *static_cast<Quaternion*>(dst) = *static_cast<const Quaternion*>(src); break;
        case FieldKind::AudioClip: *static_cast<AudioClip*>(dst) = *static_cast<const AudioClip*>(src); break;
        case FieldKind::ObjectRef:
        case FieldKind::ComponentRef: {
            Object* target = type.getRef(src);
            auto it = remap.find(target);
            // A target inside the copied tree becomes its copy; one outside, or null, is not in
            // the table and is kept as it is.
            type.setRef(dst, it == remap.end() ? target : it->second);
            break;
        }
        case FieldKind::List: {
            size_t n = type.listSize(src);
            // Sized before the loop so that each element has a place to be copied into. Elements
            // go through CopyValue again, so lists of references are remapped too.
            type.listResize(dst, n);
            for (size_t i = 0; i < n; ++i)
                CopyValue(*type.element, type.listAt(dst, i), type.listAt(const_cast<void*>(src), i), remap);
            break;
        }
        case FieldKind::Event: {
            auto& out = *static_cast<Event*>(dst);
            // The assignment takes the code listeners along with the bindings; only binding
            // targets are remapped afterwards.
            out = *static_cast<const Event*>(src);
            for (auto& b : out.bindings) {
                auto it = remap.find(b.target.Get());
                if (it != remap.end()) b.target = Ref<GameObject>(static_cast<GameObject*>(it->second));
            }
            break;
        }
    }
}

// One object without its children: inactive, so no lifecycle runs until every field is copied.
GameObject* CloneOne(const GameObject& original, Transform* parent, RemapTable& remap,
                     std::vector<std::pair<const Component*, Component*>>& pairs) {
    GameObject* copy = GameObject::Create(original.name);
    copy->tag = original.tag;
    copy->layer = original.layer;
    copy->SetActive(false);
    if (parent) copy->transform->SetParent(parent, false);
    copy->transform->localPosition = original.transform->localPosition;
    copy->transform->localRotation = original.transform->localRotation;
    copy->transform->localScale = original.transform->localScale;
    remap[&original] = copy;
    // The Transform came with the new object, so it is entered here and skipped in the loop below.
    remap[original.transform] = copy->transform;
    for (auto& c : original.components()) {
        if (c.get() == original.transform || c->IsDestroyed()) continue;
        Component* made = copy->AddComponent(c->Type());
        // A type without addTo cannot be made by type, so the copy goes without that component.
        if (!made) continue;
        remap[c.get()] = made;
        pairs.emplace_back(c.get(), made);
    }
    return copy;
}

// The tree depth first, parents before children, each child made active as its original once
// its own subtree is done; a stack of its own, so a chain of any depth is copied.
GameObject* CloneTree(const GameObject& original, Transform* parent, RemapTable& remap,
                      std::vector<std::pair<const Component*, Component*>>& pairs) {
    struct Visit {
        const GameObject* original;
        GameObject* copy;
        size_t next, end;  // the children to copy: those it had when reached, not copies put under it
    };
    GameObject* root = CloneOne(original, parent, remap, pairs);
    std::vector<Visit> stack{{&original, root, 0, original.transform->children().size()}};
    while (!stack.empty()) {
        Visit& top = stack.back();
        // Fetched again on each round, since putting a copy under this same object can change its
        // list of children.
        const auto& children = top.original->transform->children();
        if (top.next < top.end) {
            const GameObject& child = *children[top.next++]->gameObject;
            GameObject* copy = CloneOne(child, top.copy->transform, remap, pairs);
            // push_back may move the stack's storage, which would leave `top` dangling.
            stack.push_back({&child, copy, 0, child.transform->children().size()});  // `top` is not used after this
            continue;
        }
        const Visit done = top;
        stack.pop_back();
        // The root is left inactive for Instantiate to switch on. For a root R with child A and
        // grandchild B, the copies are made R, A, B and switched B, A; with R still off, neither
        // is active in the hierarchy yet.
        if (!stack.empty()) done.copy->SetActive(done.original->activeSelf());
    }
    return root;
}

}  // namespace

GameObject* GameObject::Instantiate(const GameObject& original, Transform* parent) {
    RemapTable remap;
    std::vector<std::pair<const Component*, Component*>> pairs;
    GameObject* copy = CloneTree(original, parent, remap, pairs);
    // Starts only after the whole tree exists: a field may refer to an object cloned later than
    // its owner, and the table must already know it.
    for (auto& [from, to] : pairs) {
        for (const FieldInfo* f : from->Type().AllFields())
            CopyValue(*f->type, f->Address(*to), f->Address(*const_cast<Component*>(from)), remap);
        // The fields were written in place, past any watched assignment, so caches built from them
        // have to be dropped.
        to->OnFieldsWritten();
        auto* fromB = dynamic_cast<const Behaviour*>(from);
        auto* toB = dynamic_cast<Behaviour*>(to);
        // The switch is carried over separately, while the copy is still inactive.
        if (fromB && toB) toB->enabled = static_cast<bool>(fromB->enabled);
    }
    copy->SetActive(original.activeSelf());
    return copy;
}

GameObject* GameObject::Instantiate(const GameObject& original, const Vector3& position, const Quaternion& rotation,
                                    Transform* parent) {
    GameObject* copy = Instantiate(original, parent);
    // Replaces the position and rotation copied from the original; the local scale stays as
    // copied.
    copy->transform->SetPosition(position);
    copy->transform->SetRotation(rotation);
    return copy;
}

// This and the calls below ignore null, so callers need not check first.
void Destroy(GameObject* object) {
    if (object) Engine::Current().DestroyDeferred(*object);
}
void Destroy(Component* component) {
    if (component) Engine::Current().DestroyDeferred(*component);
}
void DestroyImmediate(GameObject* object) {
    if (object) Engine::Current().DestroyNow(*object);
}
void DestroyImmediate(Component* component) {
    if (component) Engine::Current().DestroyNow(*component);
}
void DontDestroyOnLoad(GameObject* object) {
    if (object) Engine::Current().MakePersistent(*object);
}

}  // namespace engine
