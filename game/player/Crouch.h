#pragma once
// Crouching while the engine's Left Control key is held: the camera goes to the crouch marker,
// the controller and the body shrink and the player slows. `canCrouch` is the permission other
// components grant and withdraw; `crouchOverride` holds the player down whatever it says.
#include "engine/core/GameObject.h"
#include "engine/physics/CharacterController.h"
#include "engine/present/Camera.h"
#include "game/menus/PauseGame.h"

namespace game {
using namespace engine;

class FirstPersonController;

class Crouch : public Behaviour {
public:
    static constexpr float standingHeight = 2;  // the controller's height while standing

    Ref<PauseGame> pg;
    Ref<Transform> crouchPos;
    Ref<Transform> crouchOrignalPos;
    CameraRef cam;
    Ref<CharacterController> con;
    Ref<Transform> capsule;
    float conHeight = 1;
    float capsuleHeight = 0.5f;
    Ref<FirstPersonController> fpsCon;
    bool isCrouching = false;
    bool canCrouch = true;
    bool crouchOverride = false;

protected:
    void Update() override;

private:
    void Take(const Ref<Transform>& view, float controllerHeight, Vector3 bodyScale, float speed, float runSpeed);
};

}  // namespace game
