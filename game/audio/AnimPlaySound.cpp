/*
 * Plays a whole list of audio sources from one animation event; the method is registered by name,
 * and empty entries are skipped.
 */
#include "game/audio/AnimPlaySound.h"

#include "engine/core/GameObject.h"

namespace game {

void AnimPlaySound::PlayAnimSound() {
    for (AudioSourceRef& source : m_Audio)
        if (source) source->Play();
}

REGISTER_COMPONENT(AnimPlaySound, Behaviour) {
    type.Field("m_Audio", &AnimPlaySound::m_Audio).Method("PlayAnimSound", &AnimPlaySound::PlayAnimSound);
}

}  // namespace game
