#include "engine/present/EventSystem.h"

#include "engine/core/GameObject.h"
#include "engine/present/Canvas.h"
#include "engine/runtime/Engine.h"

namespace engine {

namespace {
Ref<GameObject> g_selected;

void Deliver(GameObject& object, void (Component::*hook)()) {
    if (!Canvas::Shows(object)) return;
    std::vector<Component*> listeners;
    for (const auto& c : object.components()) listeners.push_back(c.get());
    for (Component* c : listeners)
        if (!c->IsDestroyed() && c->isActiveAndEnabled()) (c->*hook)();
}

[[maybe_unused]] const bool reset = Engine::AddStaticReset([] { g_selected = nullptr; });
}  // namespace

GameObject* EventSystem::currentSelectedGameObject() { return g_selected.Get(); }
void EventSystem::SetSelectedGameObject(GameObject* object) { g_selected = object; }
void EventSystem::PointerEnter(GameObject& object) { Deliver(object, &Component::OnPointerEnter); }
void EventSystem::PointerExit(GameObject& object) { Deliver(object, &Component::OnPointerExit); }

REGISTER_COMPONENT(EventSystem, Behaviour) {}

}  // namespace engine
