/*
 * Looks up five fixed names and destroys at most one object for each, skipping names not found.
 */
#include "game/characters/Destroyer.h"

namespace game {

void Destroyer::Start() {
    for (const char* name : {"SAVE ME", "SAVE ME 2", "SAVEME3", "SaveMe4", "SaveMe5"})
        if (GameObject* kept = GameObject::Find(name)) Destroy(kept);
}

REGISTER_COMPONENT(Destroyer, Behaviour) {}

}  // namespace game
