/*
 * Follows the same Awake step as SaveMe, but through saveMe1Instance.
 */
#include "game/state/SaveMe1.h"

#include "game/state/KeepSingleInstance.h"

namespace game {

void SaveMe1::Awake() { KeepSingleInstance(saveMe1Instance, *this); }

REGISTER_COMPONENT(SaveMe1, Behaviour) {}

}  // namespace game
