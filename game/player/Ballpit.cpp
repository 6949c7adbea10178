/*
 * Clears the gotBalls flag when a collider tagged Player enters, then disables itself whether or
 * not there is a game state.
 */
#include "game/player/Ballpit.h"

#include "engine/physics/Collider.h"

namespace game {

void Ballpit::Start() { gm = GameManager::gameManagerInstance; }

void Ballpit::OnTriggerEnter(Collider& other) {
    if (!other.CompareTag("Player")) return;
    if (gm) gm->gotBalls = false;
    enabled = false;
}

REGISTER_COMPONENT(Ballpit, Behaviour) { type.Field("gm", &Ballpit::gm); }

}  // namespace game
