/*
 * Polls four item flags of the game state every frame and hides the matching object for each flag
 * that is set.
 */
#include "game/player/CaveCheck.h"

#include "game/flow/Shown.h"

namespace game {

void CaveCheck::Start() { gm = GameManager::gameManagerInstance; }

// Hiding is one-way: a flag going back to false does not bring its object back.
void CaveCheck::Update() {
    if (!gm) return;
    if (gm->hasCrank) Hide(crank);
    if (gm->hasKey) Hide(key);
    if (gm->hasKnife) Hide(knife);
    if (gm->hasDynamite) Hide(dynamite);
}

REGISTER_COMPONENT(CaveCheck, Behaviour) {
    type.Field("gm", &CaveCheck::gm)
        .Field("crank", &CaveCheck::crank)
        .Field("key", &CaveCheck::key)
        .Field("knife", &CaveCheck::knife)
        .Field("dynamite", &CaveCheck::dynamite);
}

}  // namespace game
