#pragma once
// The player's interaction ray, cast every frame from the centre of the view: the prompt line
// shows the prompt of the interactable it hits, and "E" going down uses that interactable.
// The pause controller switches this off, which leaves the prompt line as it was.
#include "engine/core/GameObject.h"
#include "engine/present/Camera.h"
#include "game/interaction/PlayerUI.h"

namespace game {
using namespace engine;

class PlayerInteract : public Behaviour {
public:
    CameraRef cam;
    float distance = 0;  // world units; the level sets it
    int mask = 0;        // layers the ray can hit
    Ref<PlayerUI> playerUI;

protected:
    void Start() override;
    void Update() override;
};

}  // namespace game
