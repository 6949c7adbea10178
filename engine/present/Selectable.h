#pragma once
// Base of the controls a player uses. A click ("Click", also called by name by the runner and
// by bindings) does nothing unless the control can be used now; otherwise it selects the control
// in the event system first and then does what the control does with a click.
#include "engine/core/Component.h"

namespace engine {

class Selectable : public Behaviour {
public:
    bool interactable = true;

    // Interactable, active and enabled, and on a canvas that shows.
    bool IsInteractable() const;
    void Click();

protected:
    virtual void OnClick() {}
};

}  // namespace engine
