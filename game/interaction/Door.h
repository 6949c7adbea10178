#pragma once
// A door that opens on "E" and stays usable: each press shows its key, fires its trigger and
// plays its sound again.
#include "game/interaction/ItemUser.h"

namespace game {

class Door : public ItemUser {
public:
    GameObjectRef key;  // shown when the door opens
    AudioSourceRef openKey;

    Sequence AnimateDoor();

protected:
    void Interact() override;
};

}  // namespace game
