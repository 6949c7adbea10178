/*
 * Gates clicks and scrolls behind one usability test, then hands them to the virtual hooks a
 * control overrides.
 */
#include "engine/present/Selectable.h"

#include "engine/core/GameObject.h"
#include "engine/present/Canvas.h"
#include "engine/present/CanvasGroup.h"
#include "engine/present/EventSystem.h"

namespace engine {

bool Selectable::IsInteractable() const {
    return interactable && isActiveAndEnabled() && Canvas::Shows(*gameObject) && CanvasGroup::Interactable(*gameObject);
}

void Selectable::Click() {
    if (!IsInteractable()) return;
    // Selection comes before OnClick, so a control that moves the selection itself has the last
    // word.
    EventSystem::SetSelectedGameObject(gameObject);
    OnClick();
}

void Selectable::Scroll(float amount) {
    if (IsInteractable()) OnScroll(amount);
}

REGISTER_COMPONENT(Selectable, Behaviour) {
    type.Field("interactable", &Selectable::interactable).Method("Click", &Selectable::Click);
}

}  // namespace engine
