#include "game/state/ResetObjects.h"

#include "engine/runtime/Scene.h"

namespace game {

void ResetObjects::Start() {
    gm = GameManager::gameManagerInstance;
    const int ownLevel = gameObject->scene() ? gameObject->scene()->buildIndex : -1;
    if (gm && gm->lastSavedAddress == ownLevel) gm->ResetForLevelEntry(ownLevel);
}

REGISTER_COMPONENT(ResetObjects, Behaviour) { type.Field("gm", &ResetObjects::gm); }

}  // namespace game
