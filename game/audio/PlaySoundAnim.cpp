/*
 * Gives animation events one method without arguments per source, since each event is bound to a
 * name. The play methods share one helper that ignores an unset source, so a level may leave some
 * unwired.
 */
#include "game/audio/PlaySoundAnim.h"

#include "engine/core/GameObject.h"

namespace game {

void PlaySoundAnim::Play(AudioSourceRef& source) {
    if (source) source->Play();
}

// Only the sixth source has a stop event; the others run until they end.
void PlaySoundAnim::StopAudio6() {
    if (m_Audio6) m_Audio6->Stop();
}

REGISTER_COMPONENT(PlaySoundAnim, Behaviour) {
    using P = PlaySoundAnim;
    type.Field("m_Audio", &P::m_Audio)
        .Field("m_Audio2", &P::m_Audio2)
        .Field("m_Audio3", &P::m_Audio3)
        .Field("m_Audio4", &P::m_Audio4)
        .Field("m_Audio5", &P::m_Audio5)
        .Field("m_Audio6", &P::m_Audio6)
        .Method("PlayAudio", &P::PlayAudio)
        .Method("PlayAudio2", &P::PlayAudio2)
        .Method("PlayAudio3", &P::PlayAudio3)
        .Method("PlayAudio4", &P::PlayAudio4)
        .Method("PlayAudio5", &P::PlayAudio5)
        .Method("PlayAudio6", &P::PlayAudio6)
        .Method("StopAudio6", &P::StopAudio6);
}

}  // namespace game
