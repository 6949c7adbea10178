/*
 * Looks up a song by object name when the player enters and lowers its volume frame by frame in a
 * sequence. At the end it stops the song and deactivates itself.
 */
#include "game/audio/ReduceVolume.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/present/AudioSource.h"
#include "engine/runtime/Time.h"

namespace game {

void ReduceVolume::OnTriggerEnter(Collider& other) {
    if (other.CompareTag("Player")) StartSequence(FadeVolume());
}

Sequence ReduceVolume::FadeVolume() {
    GameObject* holder = GameObject::Find(songObjectName);
    AudioSourceRef song = holder ? holder->GetComponent<AudioSource>() : nullptr;
    // Without a song the volume stays active, so a later entry tries again.
    if (!song) co_return;
    // A fade time of zero or less silences the song at once instead of dividing by it.
    while (song && song->volume > 0.01f && secondsToFadeOut > 0) {
        // With 2 seconds to fade, a frame of 0.02 s takes off 0.01.
        song->volume -= Time::unscaledDeltaTime / secondsToFadeOut;
        co_await NextFrame();
    }
    // The source may have gone during a wait, so it is tested again.
    if (!song) co_return;
    song->volume = 0;
    song->Stop();
    gameObject->SetActive(false);
}

REGISTER_COMPONENT(ReduceVolume, Behaviour) {
    type.Field("songObjectName", &ReduceVolume::songObjectName)
        .Field("secondsToFadeOut", &ReduceVolume::secondsToFadeOut);
}

}  // namespace game
