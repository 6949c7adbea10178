/*
 * Rotates its own transform toward the target each frame, doing nothing while inactive or without
 * a target.
 */
#include "game/player/HeadLookAt.h"

namespace game {

void HeadLookAt::LateUpdate() {
    if (activated && target) transform->LookAt(target->position());
}

REGISTER_COMPONENT(HeadLookAt, Behaviour) {
    type.Field("activated", &HeadLookAt::activated).Field("target", &HeadLookAt::target);
}

}  // namespace game
