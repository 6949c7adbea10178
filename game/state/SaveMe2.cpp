/*
 * Takes the same Awake step again, tracked separately through saveMe2Instance.
 */
#include "game/state/SaveMe2.h"

#include "game/state/KeepSingleInstance.h"

namespace game {

void SaveMe2::Awake() { KeepSingleInstance(saveMe2Instance, *this); }

REGISTER_COMPONENT(SaveMe2, Behaviour) {}

}  // namespace game
