#include "engine/present/Selectable.h"

#include "engine/core/GameObject.h"
#include "engine/present/Canvas.h"
#include "engine/present/EventSystem.h"

namespace engine {

bool Selectable::IsInteractable() const {
    return interactable && isActiveAndEnabled() && Canvas::Shows(*gameObject);
}

void Selectable::Click() {
    if (!IsInteractable()) return;
    EventSystem::SetSelectedGameObject(gameObject);
    OnClick();
}

REGISTER_COMPONENT(Selectable, Behaviour) {
    type.Field("interactable", &Selectable::interactable).Method("Click", &Selectable::Click);
}

}  // namespace engine
