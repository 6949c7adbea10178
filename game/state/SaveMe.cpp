/*
 * Awake hands KeepSingleInstance this component and the class's one shared reference.
 */
#include "game/state/SaveMe.h"

#include "game/state/KeepSingleInstance.h"

namespace game {

void SaveMe::Awake() { KeepSingleInstance(saveMeInstance, *this); }

REGISTER_COMPONENT(SaveMe, Behaviour) {}

}  // namespace game
