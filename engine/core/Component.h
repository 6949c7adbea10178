#pragma once
// Component is the base of everything attached to a GameObject; Behaviour adds `enabled`,
// timed sequences and timers. Hooks are virtual and empty; the frame loop visits only the
// classes that override Update, FixedUpdate or LateUpdate (found at compile time).
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Object.h"

namespace engine {

class GameObject;
class Transform;
class Collider;
class Engine;
struct TypeInfo;
class Sequence;
struct Collision;
struct ControllerColliderHit;

class Component : public Object {
public:
    using HookRoot = Component;

    // Components are cut from the component pool (see ComponentPool.h).
    static void* operator new(size_t bytes);
    static void operator delete(void* block, size_t bytes);

    GameObject* gameObject = nullptr;
    Transform* transform = nullptr;

    const TypeInfo& Type() const { return *type_; }
    template <class T>
    T* GetComponent() const;
    const std::string& name() const;
    const std::string& tag() const;
    bool CompareTag(const std::string& t) const;

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void FixedUpdate() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnTriggerEnter(Collider& other) {}
    virtual void OnTriggerStay(Collider& other) {}
    virtual void OnTriggerExit(Collider& other) {}
    virtual void OnCollisionEnter(const Collision& collision) {}
    virtual void OnControllerColliderHit(const ControllerColliderHit& hit) {}
    virtual void OnPointerEnter() {}
    virtual void OnPointerExit() {}

    // Reflection (scene data, animation, the runner) wrote fields in place: caches built from
    // them are stale. Watched fields call it on every assignment from code.
    virtual void OnFieldsWritten() {}

    // Behaviours answer with their switch; plain components are always on.
    virtual bool IsEnabled() const { return true; }
    // Active in hierarchy, enabled and not destroyed: the component receives calls.
    bool isActiveAndEnabled() const { return runnable_; }

private:
    friend class Engine;
    friend class GameObject;
    template <class T>
    friend Component* AddComponentOfType(GameObject&);

    const TypeInfo* type_ = nullptr;
    uint64_t order_ = 0;       // scene order: object sequence, then place on the object
    bool awoken_ = false;
    bool started_ = false;
    bool onEnableCalled_ = false;
    bool runnable_ = false;
    bool inUpdateLists_ = false;
    bool startQueued_ = false;
};

// `enabled` reads and assigns like a field; assigning runs OnEnable or OnDisable as the change asks.
class EnabledSwitch {
public:
    explicit EnabledSwitch(class Behaviour* owner) : owner_(owner) {}
    EnabledSwitch(const EnabledSwitch&) = delete;
    EnabledSwitch& operator=(bool on);
    EnabledSwitch& operator=(const EnabledSwitch& other) { return *this = static_cast<bool>(other); }
    operator bool() const { return value_; }

private:
    friend class Engine;
    Behaviour* owner_;
    bool value_ = true;
};

class Behaviour : public Component {
public:
    EnabledSwitch enabled{this};

    bool IsEnabled() const override { return enabled; }

    // Timed sequences: started here, they belong to this behaviour (see Sequence.h).
    void StartSequence(Sequence sequence);
    void StopAllSequences();

    // Timers: call a registered method of this behaviour by name, in scaled time.
    void Invoke(const std::string& method, float delay);
    void InvokeRepeating(const std::string& method, float delay, float interval);
    void CancelInvoke();
    void CancelInvoke(const std::string& method);
    bool IsInvoking(const std::string& method) const;

private:
    friend class Engine;
    friend class SequenceScheduler;
    std::vector<uint32_t> sequences_;  // task slots owned by this behaviour
};

}  // namespace engine
