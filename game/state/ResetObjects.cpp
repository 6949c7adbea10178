#include "game/state/ResetObjects.h"

#include "engine/runtime/Scene.h"

namespace game {

void ResetObjects::Start() {
    gm = GameManager::gameManagerInstance;
    const int ownLevel = gameObject->scene() ? gameObject->scene()->buildIndex : -1;
    // Every entry respawns the level's pickups, so what was counted of them goes too; the rows of
    // other levels are left alone (the cave entered from the lighthouse keeps the lighter).
    if (gm && ownLevel >= 0) gm->ResetForLevelEntry(ownLevel);
}

REGISTER_COMPONENT(ResetObjects, Behaviour) { type.Field("gm", &ResetObjects::gm); }

}  // namespace game
