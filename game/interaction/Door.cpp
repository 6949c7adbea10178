/*
 * Each use starts a new sequence, which calls Use with the key and its sound, then waits one
 * frame.
 */
#include "game/interaction/Door.h"

namespace game {

void Door::Interact() { StartSequence(AnimateDoor()); }

Sequence Door::AnimateDoor() {
    Use(key, openKey);
    co_await NextFrame();
}

REGISTER_COMPONENT(Door, ItemUser) {
    type.Field("key", &Door::key).Field("openKey", &Door::openKey);
}

}  // namespace game
