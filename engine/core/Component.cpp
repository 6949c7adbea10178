/*
 * Carries out what components ask for by passing it on: names and tags come from the GameObject,
 * while sequences, timers and enabling go to the current Engine. So name, tag and CompareTag need
 * an attached component, and the timer calls need a current engine. Static initialisation also
 * enters the two root types in the registry.
 */
#include "engine/core/Component.h"

#include "engine/core/ComponentPool.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/runtime/Engine.h"

namespace engine {

void* Component::operator new(size_t bytes) { return ComponentPool::Allocate(bytes); }
void Component::operator delete(void* block, size_t bytes) { ComponentPool::Free(block, bytes); }

const std::string& Component::name() const { return gameObject->name; }
const std::string& Component::tag() const { return gameObject->tag; }
bool Component::CompareTag(const std::string& t) const { return gameObject->tag == t; }

EnabledSwitch& EnabledSwitch::operator=(bool on) {
    if (value_ == on) return *this;
    // Once attached, the engine makes the change, because hooks may have to run with it. Before
    // that, or with no engine, the value is simply stored.
    if (owner_->gameObject && Engine::HasCurrent()) {
        Engine::Current().SetBehaviourEnabled(*owner_, on);
    } else {
        value_ = on;
    }
    return *this;
}

void Behaviour::StartSequence(Sequence sequence) {
    // A sequence started on a hidden object does nothing, as the game expects.
    if (!gameObject || !gameObject->activeInHierarchy() || IsDestroyed()) return;
    Engine::Current().sequences.Start(*this, std::move(sequence));
}

void Behaviour::StopAllSequences() { Engine::Current().sequences.StopAll(*this); }

void Behaviour::Invoke(const std::string& method, float delay) {
    Engine::Current().timers.Add(*this, method, delay, -1.0f);
}
void Behaviour::InvokeRepeating(const std::string& method, float delay, float interval) {
    // Invoke passes -1 as its interval, so a negative one is raised to 0 here and cannot be taken
    // for a single call.
    Engine::Current().timers.Add(*this, method, delay, std::max(0.0f, interval));
}
void Behaviour::CancelInvoke() { Engine::Current().timers.Cancel(*this); }
void Behaviour::CancelInvoke(const std::string& method) { Engine::Current().timers.Cancel(*this, method); }
bool Behaviour::IsInvoking(const std::string& method) const {
    return Engine::Current().timers.IsPending(*this, method);
}

namespace {
const bool registeredRoots = [] {
    TypeInfo& component = TypeOf<Component>();
    component.name = "Component";
    // With no addTo, AddComponent(type) returns null for this type; it serves as the end of base
    // chains.
    component.addTo = nullptr;
    TypeRegistry::Add(component);
    TypeInfo& behaviour = TypeOf<Behaviour>();
    behaviour.name = "Behaviour";
    behaviour.base = &component;
    behaviour.addTo = nullptr;
    TypeRegistry::Add(behaviour);
    return true;
}();
}  // namespace

}  // namespace engine
