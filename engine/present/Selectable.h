#pragma once
// Base of the controls a player uses. A click ("Click", also called by name by the runner and
// by bindings) does nothing unless the control can be used now; otherwise it selects the control
// in the event system first and then does what the control does with a click. A scroll over a
// usable control is the control's to take (a slider steps).
#include "engine/core/Component.h"

namespace engine {

class Selectable : public Behaviour {
public:
    bool interactable = true;

    // Interactable, active and enabled, on a canvas that shows, and no group above forbids it.
    bool IsInteractable() const;
    void Click();
    void Scroll(float amount);

protected:
    virtual void OnClick() {}
    virtual void OnScroll(float amount) {}
};

}  // namespace engine
