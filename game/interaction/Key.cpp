/*
 * Using the key runs Take with the hasKey flag.
 */
#include "game/interaction/Key.h"

namespace game {

// Without ics the icon is null and the key is still taken.
void Key::Interact() { Take(&GameManager::hasKey, ics ? ics->keyObj : nullptr, key, keyCollect); }

REGISTER_COMPONENT(Key, Pickup) {
    type.Field("ics", &Key::ics).Field("key", &Key::key).Field("keyCollect", &Key::keyCollect);
}

}  // namespace game
