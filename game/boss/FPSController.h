#pragma once
// The player of the boss fight: turns and aims through MouseLook1 but never walks and plays no
// sound. Its own Escape toggle holds the look's sensitivities at 0 while it counts as paused.
#include "engine/core/GameObject.h"
#include "engine/present/Camera.h"
#include "game/boss/MouseLook1.h"

namespace game {
using namespace engine;

class FPSController : public Behaviour {
public:
    MouseLook1 m_MouseLook;
    CameraRef m_Camera;
    bool isPaused = false;

    void Resume();

protected:
    void Start() override;
    void Update() override;
    void FixedUpdate() override;
};

}  // namespace game
