#pragma once
// A phone that rings once when the player picks it up, then is gone. While the game stands still
// (a picture up, the ray still running) it does nothing and stays.
#include "engine/present/AudioSource.h"
#include "game/interaction/Interactable.h"
#include "game/menus/PauseGame.h"

namespace game {

class Phone : public Interactable {
public:
    Ref<PauseGame> pg;
    AudioSourceRef phoneBooth;

protected:
    void Interact() override;
};

}  // namespace game
