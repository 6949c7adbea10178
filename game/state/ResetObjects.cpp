#include "game/state/ResetObjects.h"

namespace game {

void ResetObjects::Start() {
    gm = GameManager::gameManagerInstance;
    if (gm) gm->ResetForLevelEntry(gm->lastSavedAddress);
}

REGISTER_COMPONENT(ResetObjects, Behaviour) { type.Field("gm", &ResetObjects::gm); }

}  // namespace game
