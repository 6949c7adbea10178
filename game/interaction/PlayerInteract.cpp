#include "game/interaction/PlayerInteract.h"

#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "game/interaction/Interactable.h"

namespace game {

void PlayerInteract::Start() { playerUI = GetComponent<PlayerUI>(); }

void PlayerInteract::Update() {
    if (playerUI) playerUI->UpdateText("");
    if (!cam) return;
    RaycastHit hit;
    if (!Physics::Raycast(cam->transform->position(), cam->transform->forward(), hit, distance, mask)) return;
    // Only the hit collider's own object counts, not its parents or children.
    auto* interactable = hit.gameObject()->GetComponent<Interactable>();
    if (!interactable) return;
    if (playerUI) playerUI->UpdateText(interactable->promptMessage);
    // The press, not the hold: one press is one use.
    if (TouchInput::GetButtonDown("E")) interactable->BaseInteract();
}

REGISTER_COMPONENT(PlayerInteract, Behaviour) {
    type.Field("cam", &PlayerInteract::cam)
        .Field("distance", &PlayerInteract::distance)
        .Field("mask", &PlayerInteract::mask)
        .Field("playerUI", &PlayerInteract::playerUI);
}

}  // namespace game
