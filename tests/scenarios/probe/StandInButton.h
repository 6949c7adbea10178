#pragma once
// Test-only: a button for the runner's own scenario tests while the UI layer's Button is not in
// this tree. ProbeMain registers it as "Button" only when no real Button is registered, so the same
// scenes and scripts run against the real one once it is.
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"

namespace probe {

class StandInButton : public engine::Behaviour {
public:
    bool interactable = true;
    engine::Event onClick;

    void Click() {
        if (interactable) onClick.Invoke();
    }

    static void Describe(engine::TypeBuilder<StandInButton>& type) {
        type.Field("interactable", &StandInButton::interactable)
            .Field("onClick", &StandInButton::onClick)
            .Method("Click", &StandInButton::Click);
    }
};

}  // namespace probe
