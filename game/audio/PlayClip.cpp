/*
 * Registers a clip and an event method whose body is empty.
 */
#include "game/audio/PlayClip.h"

#include "engine/core/GameObject.h"

namespace game {

REGISTER_COMPONENT(PlayClip, Behaviour) {
    type.Field("clip", &PlayClip::clip).Method("EventHandlerMethod", &PlayClip::EventHandlerMethod);
}

}  // namespace game
