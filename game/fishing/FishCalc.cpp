/*
 * Checks the collection every frame and logs three milestones, all common, all rare and both
 * together, the first time each holds. The `oneTime` flags keep a line from being repeated on
 * every later frame.
 */
#include "game/fishing/FishCalc.h"

#include "engine/core/Log.h"
#include "game/fishing/FishCatalogue.h"

namespace game {

void FishCalc::Start() { gm = GameManager::gameManagerInstance; }

void FishCalc::Update() {
    if (!gm) return;
    const bool common = FishCatalogue::AllCommon(*gm);
    const bool rare = FishCatalogue::AllRare(*gm);
    if (common && !oneTimeNormal) {
        Debug::Log("got em");
        oneTimeNormal = true;
    }
    if (rare && !oneTimeRare) {
        Debug::Log("got rare");
        oneTimeRare = true;
    }
    // Tested apart from the two above, so it can log in the same frame as the later of them.
    if (common && rare && !oneTimeAll) {
        Debug::Log("got all");
        oneTimeAll = true;
    }
}

REGISTER_COMPONENT(FishCalc, Behaviour) {
    type.Field("gm", &FishCalc::gm)
        .Field("oneTimeNormal", &FishCalc::oneTimeNormal)
        .Field("oneTimeRare", &FishCalc::oneTimeRare)
        .Field("oneTimeAll", &FishCalc::oneTimeAll);
}

}  // namespace game
