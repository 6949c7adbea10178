/*
 * Plays one sound each time a collider with the expected tag enters; with no source wired, the
 * entry does nothing.
 */
#include "game/audio/BoxTriggerSound.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"

namespace game {

void BoxTriggerSound::OnTriggerEnter(Collider& other) {
    if (other.CompareTag("MusicTrigger") && soundToPlay) soundToPlay->Play();
}

REGISTER_COMPONENT(BoxTriggerSound, Behaviour) { type.Field("soundToPlay", &BoxTriggerSound::soundToPlay); }

}  // namespace game
