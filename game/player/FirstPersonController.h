#pragma once
// The player of every ordinary level: walks, runs and jumps the capsule with the character
// controller, looks through MouseLook, plays footsteps, jumps and landings by the surfaces the
// player stands in, bobs and dips the camera, and pushes loose bodies it walks into.
// Other components stop the player by switching this component off; the crouch and the surface
// volumes write its speeds and flags directly.
#include <vector>

#include "engine/core/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/physics/CharacterController.h"
#include "engine/present/AudioSource.h"
#include "engine/present/Camera.h"
#include "game/menus/PauseGame.h"
#include "game/player/FovKick.h"
#include "game/player/HeadBob.h"
#include "game/player/LandingDip.h"
#include "game/player/MouseLook.h"

namespace game {
using namespace engine;

class Crouch;
class NoCrouching;

class FirstPersonController : public Behaviour {
public:
    bool m_IsWalking = false;
    bool m_HighWater = false;
    float m_WalkSpeed = 0;
    float m_RunSpeed = 0;
    float m_RunstepLenghten = 0;
    float m_JumpSpeed = 0;
    float m_StickToGroundForce = 0;
    float m_GravityMultiplier = 0;
    MouseLook m_MouseLook;
    bool m_UseFovKick = false;
    FovKick m_FovKick;
    bool m_UseHeadBob = false;
    HeadBob m_HeadBob;
    LandingDip m_JumpBob;
    float m_StepInterval = 0;
    std::vector<AudioClip> m_FootstepSounds;
    std::vector<AudioClip> m_WaterStepSounds;
    std::vector<AudioClip> m_TileStepSounds;
    std::vector<AudioClip> m_CarpetStepSounds;
    std::vector<AudioClip> m_BallStepSounds;
    AudioClip m_JumpSound;
    AudioClip m_LandSound;
    AudioClip m_JumpWater;
    AudioClip m_LandTile;
    AudioClip m_TileSound;
    AudioClip m_LandCarpet;
    AudioClip m_CarpetSound;
    AudioClip m_LandBalls;
    AudioClip m_BallSound;
    CameraRef m_Camera;
    bool m_Jump = false;
    Vector2 m_Input{0};
    Vector3 m_MoveDir{0};
    Ref<CharacterController> m_CharacterController;
    CollisionFlags m_CollisionFlags = CollisionFlags::None;
    bool m_PreviouslyGrounded = false;
    Vector3 m_OriginalCameraPosition{0};
    float m_StepCycle = 0;
    float m_NextStep = 0;
    bool m_Jumping = false;
    AudioSourceRef m_AudioSource;
    AudioSourceRef m_AudioSourceSplash;
    Ref<PauseGame> pg;
    bool onSand = false;
    bool inWater = false;
    bool onTile = false;
    bool onCarpet = false;
    bool inBalls = false;
    Ref<Crouch> cr;
    Ref<NoCrouching> nc;
    float water_WalkSpeed = 0;
    float water_RunSpeed = 0;

    void Resume();

protected:
    void Start() override;
    void Update() override;
    void FixedUpdate() override;
    void OnControllerColliderHit(const ControllerColliderHit& hit) override;

private:
    struct Surface;
    static const Surface surfaces[];

    void GetInput(float& speed);
    void RotateView();
    void ProgressStepCycle(float speed);
    void PlayFootStepAudio();
    void UpdateCameraPosition(float speed);
    void PlayLandingSound();
    void PlayLandingWater();
    void PlayLandingTile();
    void PlayLandingCarpet();
    void PlayLandingBalls();
    void PlayJumpSound();
    void PlayJumpWater();
    void PlayTileJump();
    void PlayCarpetJump();
    void PlayBallJump();

    // The speeds of the step cycle and the head bob: the move's own speed plus the chosen one.
    float StepSpeed(float speed) const;
    bool Moving() const;
    void PlayStepFrom(std::vector<AudioClip>& clips);
    void PlayOnMainSource(const AudioClip& clip);
    void Landed();
};

}  // namespace game
