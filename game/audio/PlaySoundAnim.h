#pragma once
// A target for animation events with six sources, each played by its own event; the sixth can
// also be stopped by one.
#include "engine/core/Component.h"
#include "engine/present/AudioSource.h"

namespace game {
using namespace engine;

class PlaySoundAnim : public Behaviour {
public:
    AudioSourceRef m_Audio;
    AudioSourceRef m_Audio2;
    AudioSourceRef m_Audio3;
    AudioSourceRef m_Audio4;
    AudioSourceRef m_Audio5;
    AudioSourceRef m_Audio6;

    void PlayAudio() { Play(m_Audio); }
    void PlayAudio2() { Play(m_Audio2); }
    void PlayAudio3() { Play(m_Audio3); }
    void PlayAudio4() { Play(m_Audio4); }
    void PlayAudio5() { Play(m_Audio5); }
    void PlayAudio6() { Play(m_Audio6); }
    void StopAudio6();

private:
    static void Play(AudioSourceRef& source);
};

}  // namespace game
