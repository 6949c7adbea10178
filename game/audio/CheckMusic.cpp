#include "game/audio/CheckMusic.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"

namespace game {

void CheckMusic::Start() {
    _music = GameObject::Find(songObjectName);
    song = _music ? _music->GetComponent<AudioSource>() : nullptr;
}

void CheckMusic::OnTriggerStay(Collider& other) {
    if (!other.CompareTag("Player") || !song) return;
    // A song that already plays is left alone: the volume keeps watching until it stops.
    if (song->isPlaying()) return;
    song->Play();
    Destroy(this);
}

REGISTER_COMPONENT(CheckMusic, Behaviour) {
    type.Field("songObjectName", &CheckMusic::songObjectName)
        .Field("_music", &CheckMusic::_music)
        .Field("song", &CheckMusic::song);
}

}  // namespace game
