/*
 * Moves the player, turns the view and plays the movement sounds. Update turns the view, holds on
 * to a jump press, detects landings and picks the walking and running speeds. FixedUpdate reads
 * the axes, moves the controller at those speeds, uses up the held jump, then drives footsteps and
 * camera bob from the resulting velocity. Surface flags, which this class only reads, select
 * sounds through one table shared by steps, jumps and landings. Without a controller and a camera,
 * both updates do nothing.
 */
#include "game/player/FirstPersonController.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/input/Input.h"
#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"
#include "engine/physics/ControllerColliderHit.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/runtime/Time.h"
#include "game/player/Crouch.h"
#include "game/player/NoCrouching.h"
#include "game/player/PlayerSpeeds.h"

namespace game {

// What each surface flag sounds like, in the order the sounds play when several flags are set.
struct FirstPersonController::Surface {
    const char* name;
    // Pointers to members let one static table serve any instance; this->*s.flag reads the flag of
    // the object at hand.
    bool FirstPersonController::*flag;
    std::vector<AudioClip> FirstPersonController::*steps;
    void (FirstPersonController::*jump)();
    void (FirstPersonController::*land)();
};

const FirstPersonController::Surface FirstPersonController::surfaces[] = {
    {"m_FootstepSounds", &FirstPersonController::onSand, &FirstPersonController::m_FootstepSounds,
     &FirstPersonController::PlayJumpSound, &FirstPersonController::PlayLandingSound},
    {"m_WaterStepSounds", &FirstPersonController::inWater, &FirstPersonController::m_WaterStepSounds,
     &FirstPersonController::PlayJumpWater, &FirstPersonController::PlayLandingWater},
    {"m_TileStepSounds", &FirstPersonController::onTile, &FirstPersonController::m_TileStepSounds,
     &FirstPersonController::PlayTileJump, &FirstPersonController::PlayLandingTile},
    {"m_CarpetStepSounds", &FirstPersonController::onCarpet, &FirstPersonController::m_CarpetStepSounds,
     &FirstPersonController::PlayCarpetJump, &FirstPersonController::PlayLandingCarpet},
    {"m_BallStepSounds", &FirstPersonController::inBalls, &FirstPersonController::m_BallStepSounds,
     &FirstPersonController::PlayBallJump, &FirstPersonController::PlayLandingBalls},
};

namespace {
constexpr float kPushScale = 0.1f;        // share of the player's velocity given to a pushed body
constexpr float kLandingStepDelay = 0.5f;  // step-cycle distance from a landing to the next footstep

// Removes the part of v along the normal; dividing by n2 means the normal need not have length 1.
// For v (1, 0, 0) and normal (1, 1, 0), n2 is 2 and the result is (0.5, -0.5, 0). A zero normal,
// as after a ground cast that misses, returns v unchanged.
Vector3 ProjectOnPlane(const Vector3& v, const Vector3& normal) {
    const float n2 = glm::dot(normal, normal);
    return n2 > 0 ? v - normal * (glm::dot(v, normal) / n2) : v;
}

// Without input the length is 0, and dividing by it would put NaN into the move.
Vector3 NormalizedOrZero(const Vector3& v) {
    const float length = glm::length(v);
    return length < 1e-5f ? Vector3(0) : v / length;
}
}  // namespace

void FirstPersonController::Start() {
    m_CharacterController = GetComponent<CharacterController>();
    m_Camera = Camera::main();
    if (m_Camera) {
        // Taken before any bob moves the camera; UpdateCameraPosition uses its y as the resting
        // height.
        m_OriginalCameraPosition = m_Camera->transform->localPosition;
        m_FovKick.Setup(*m_Camera);
        m_HeadBob.Setup(*m_Camera, m_StepInterval);
    }
    m_StepCycle = 0;
    m_NextStep = 0;
    m_Jumping = false;
    m_AudioSource = GetComponent<AudioSource>();
    // The look pauses with the level, as the controller does.
    m_MouseLook.pg = pg;
    if (m_Camera) m_MouseLook.Init(*transform, *m_Camera->transform);

    const std::string where = "FirstPersonController on " + gameObject->name + ": ";
    if (!m_CharacterController) Debug::LogError(where + "no CharacterController on its object; the player cannot move");
    if (!m_Camera) Debug::LogError(where + "no main camera; the player cannot look or move");
    for (const Surface& s : surfaces)
        if ((this->*s.steps).size() == 1) Debug::LogWarning(where + s.name + " holds one clip; every step repeats it");
}

void FirstPersonController::Update() {
    if (!m_CharacterController || !m_Camera) return;
    RotateView();
    // Held until FixedUpdate uses it, because a press seen in a frame without a physics step would
    // otherwise be lost. A press in mid-air is held as well and used at the next grounded step.
    if (!m_Jump && TouchInput::GetButtonDown("Space")) m_Jump = true;
    // GetInput picks m_RunSpeed when Shift goes down, so both speeds are set to the crouched one
    // to keep a crouching player slow.
    if (cr && cr->isCrouching && TouchInput::GetButtonDown("Shift")) {
        m_WalkSpeed = PlayerSpeeds::crouched;
        m_RunSpeed = PlayerSpeeds::crouched;
    }
    // Compared with the previous frame to find the moment of landing or of leaving the ground, so
    // m_PreviouslyGrounded may only be updated after both tests.
    const bool grounded = m_CharacterController->isGrounded;
    if (!m_PreviouslyGrounded && grounded) Landed();
    // Walking off an edge: the fall starts from rest, not from the push that kept us on the ground.
    if (!grounded && !m_Jumping && m_PreviouslyGrounded) m_MoveDir.y = 0;
    m_PreviouslyGrounded = grounded;

    const bool paused = pg && pg->GameIsPaused;
    // Zero holds the view still during a pause. The values are rewritten every frame, so a
    // sensitivity set through the registered fields lasts only until here.
    m_MouseLook.XSensitivity = m_MouseLook.YSensitivity = paused ? 0 : MouseLook::sensitivity;

    // High water with nc active sets the water speeds, forbids crouching and drops a held jump.
    // With neither, crouching is allowed again and the normal speeds return unless the player is
    // crouched. With just one of the two, speeds and permission stay as they are.
    const bool noCrouch = nc && nc->active;
    if (m_HighWater) {
        if (noCrouch) {
            m_WalkSpeed = water_WalkSpeed;
            m_RunSpeed = water_RunSpeed;
            if (cr) cr->canCrouch = false;
            m_Jump = false;  // no jumping in high water
        }
    } else if (!noCrouch) {
        if (!(cr && cr->isCrouching)) {
            m_WalkSpeed = PlayerSpeeds::walk;
            m_RunSpeed = PlayerSpeeds::run;
        }
        if (cr) cr->canCrouch = true;
    }
}

void FirstPersonController::Landed() {
    StartSequence(m_JumpBob.DoBobCycle());
    for (const Surface& s : surfaces)
        if (this->*s.flag) (this->*s.land)();
    m_MoveDir.y = 0;
    // Cleared so that the next loss of ground without a jump is again seen by Update as walking
    // off an edge.
    m_Jumping = false;
}

void FirstPersonController::FixedUpdate() {
    if (!m_CharacterController || !m_Camera) return;
    CharacterController& controller = *m_CharacterController;
    const float dt = Time::fixedDeltaTime;
    float speed = 0;
    GetInput(speed);
    Vector3 desiredMove = transform->forward() * m_Input.y + transform->right() * m_Input.x;

    // Walk along the ground beneath, so slopes neither slow the player nor launch it.
    RaycastHit hit;
    Vector3 groundNormal(0);
    // The sphere is as wide as the controller and is cast down from its centre by half its height,
    // to find the ground under the feet. Triggers are ignored, so a trigger volume does not count
    // as ground.
    if (Physics::SphereCast(transform->TransformPoint(controller.center), controller.radius, -math::Up, hit,
                            controller.height / 2, Physics::AllLayers, QueryTriggerInteraction::Ignore))
        groundNormal = hit.normal;
    // Normalising leaves only a direction: a half-pushed axis moves the player as fast as a fully
    // pushed one.
    desiredMove = NormalizedOrZero(ProjectOnPlane(desiredMove, groundNormal));

    m_MoveDir.x = desiredMove.x * speed;
    m_MoveDir.z = desiredMove.z * speed;
    if (controller.isGrounded) {
        // A steady downward push keeps the controller touching the ground, so isGrounded holds
        // between steps; a jump replaces it.
        m_MoveDir.y = -m_StickToGroundForce;
        if (m_Jump) {
            m_MoveDir.y = m_JumpSpeed;
            for (const Surface& s : surfaces)
                if (this->*s.flag) (this->*s.jump)();
            // Clearing the request makes one press give one jump. m_Jumping tells Update that
            // leaving the ground was intended, so it does not zero the upward speed.
            m_Jump = false;
            m_Jumping = true;
        }
    } else {
        // Fall speed builds up step by step: with gravity -9.81, a multiplier of 2 and a step of
        // 0.02 s, y drops by about 0.39 each time.
        m_MoveDir += Physics::World().gravity * m_GravityMultiplier * dt;
    }
    // m_MoveDir is a velocity, hence the factor dt. The move comes before the footsteps and the
    // bob because both read the controller's velocity.
    m_CollisionFlags = controller.Move(m_MoveDir * dt);

    ProgressStepCycle(speed);
    UpdateCameraPosition(speed);
    m_MouseLook.UpdateCursorLock();
}

void FirstPersonController::GetInput(float& speed) {
    const float h = TouchInput::GetAxis("Horizontal");
    const float v = TouchInput::GetAxis("Vertical");
    const bool wasWalking = m_IsWalking;
    // Running lasts for the step in which "Shift" goes down.
    m_IsWalking = !TouchInput::GetButtonDown("Shift");
    speed = m_IsWalking ? m_WalkSpeed : m_RunSpeed;
    m_Input = Vector2(h, v);
    // Diagonal input (1, 1) has length 1.41 and becomes about (0.71, 0.71). Shorter input is kept,
    // so a zero vector never reaches normalize.
    if (glm::dot(m_Input, m_Input) > 1) m_Input = glm::normalize(m_Input);
    if (m_IsWalking != wasWalking && m_UseFovKick && Moving()) {
        // Ends a kick still running, so that two do not change the field of view at once. The
        // landing bob is a sequence of this component as well and ends with it.
        StopAllSequences();
        StartSequence(m_IsWalking ? m_FovKick.FOVKickDown() : m_FovKick.FOVKickUp());
    }
}

void FirstPersonController::RotateView() { m_MouseLook.LookRotation(*transform, *m_Camera->transform); }

bool FirstPersonController::Moving() const { return m_CharacterController->velocity != Vector3(0); }

// Adds the actual and the intended speed: walking at 5 with a set speed of 5 gives 10. When
// running, the intended part is multiplied by m_RunstepLenghten.
float FirstPersonController::StepSpeed(float speed) const {
    return glm::length(m_CharacterController->velocity) + speed * (m_IsWalking ? 1.0f : m_RunstepLenghten);
}

// The cycle grows only while the player moves and gives input, and a footstep is due once it
// passes m_NextStep. With a StepSpeed of 10 and steps of 0.02 s it grows by 0.2, so an interval of
// 5 means a footstep about every 25 steps.
void FirstPersonController::ProgressStepCycle(float speed) {
    if (Moving() && m_Input != Vector2(0)) m_StepCycle += StepSpeed(speed) * Time::fixedDeltaTime;
    if (!(m_StepCycle > m_NextStep)) return;
    m_NextStep = m_StepCycle + m_StepInterval;
    PlayFootStepAudio();
}

void FirstPersonController::PlayFootStepAudio() {
    // In the air the step is skipped silently; ProgressStepCycle has already moved the mark on.
    if (!m_CharacterController->isGrounded) return;
    for (const Surface& s : surfaces)
        if (this->*s.flag) PlayStepFrom(this->*s.steps);
}

// The clip just played goes to the front, out of reach of the next pick (1 to size - 1).
void FirstPersonController::PlayStepFrom(std::vector<AudioClip>& clips) {
    if (clips.empty() || !m_AudioSource) return;
    const size_t n = clips.size() < 2 ? 0 : static_cast<size_t>(Random::Range(1, static_cast<int>(clips.size())));
    m_AudioSource->clip = clips[n];
    m_AudioSource->PlayOneShot(m_AudioSource->clip);
    // Completes a swap in which the source's clip serves as the spare variable, so no clip is lost
    // or doubled: A B C with n = 2 becomes C B A.
    clips[n] = clips[0];
    clips[0] = m_AudioSource->clip;
}

void FirstPersonController::UpdateCameraPosition(float speed) {
    if (!m_UseHeadBob) return;
    Transform& camera = *m_Camera->transform;
    Vector3 position;
    // On the move the bob supplies the whole position. Standing or airborne, x and z stay where
    // the bob left them and y returns to the resting height, less the landing dip.
    if (Moving() && m_CharacterController->isGrounded) {
        position = m_HeadBob.DoHeadBob(StepSpeed(speed));
        position.y -= m_JumpBob.Offset();
    } else {
        position = camera.localPosition;
        position.y = m_OriginalCameraPosition.y - m_JumpBob.Offset();
    }
    camera.localPosition = position;
}

// The source holds a single clip, so with two surface flags set the later row's jump or landing
// sound replaces the earlier one. Footsteps use PlayOneShot and can overlap.
void FirstPersonController::PlayOnMainSource(const AudioClip& clip) {
    if (!m_AudioSource) return;
    m_AudioSource->clip = clip;
    m_AudioSource->Play();
}

void FirstPersonController::PlayLandingSound() {
    PlayOnMainSource(m_LandSound);
    // Sets the next footstep a short way past the landing, replacing the mark left from before it.
    // The other landing methods do the same.
    m_NextStep = m_StepCycle + kLandingStepDelay;
}

void FirstPersonController::PlayLandingWater() {
    // The splash has its own source, so it does not replace a clip on the main one.
    if (m_AudioSourceSplash) m_AudioSourceSplash->Play();
    m_NextStep = m_StepCycle + kLandingStepDelay;
}

void FirstPersonController::PlayLandingTile() {
    PlayOnMainSource(m_LandTile);
    m_NextStep = m_StepCycle + kLandingStepDelay;
}

void FirstPersonController::PlayLandingCarpet() {
    PlayOnMainSource(m_LandCarpet);
    m_NextStep = m_StepCycle + kLandingStepDelay;
}

void FirstPersonController::PlayLandingBalls() {
    PlayOnMainSource(m_LandBalls);
    m_NextStep = m_StepCycle + kLandingStepDelay;
}

void FirstPersonController::PlayJumpSound() { PlayOnMainSource(m_JumpSound); }
void FirstPersonController::PlayJumpWater() { PlayOnMainSource(m_JumpWater); }
void FirstPersonController::PlayTileJump() { PlayOnMainSource(m_TileSound); }
void FirstPersonController::PlayCarpetJump() { PlayOnMainSource(m_CarpetSound); }
void FirstPersonController::PlayBallJump() { PlayOnMainSource(m_BallSound); }

void FirstPersonController::OnControllerColliderHit(const ControllerColliderHit& hit) {
    Body* body = hit.collider ? hit.collider->attachedBody() : nullptr;
    // The flags of the move that made this contact: one that touched only the floor pushes nothing.
    if (hit.controller->collisionFlags == CollisionFlags::Below || !body || body->isKinematic) return;
    // Applied at the contact point, so an off-centre push also turns the body. A player moving at
    // 5 gives an impulse of 0.5.
    body->AddImpulseAtPosition(hit.controller->velocity * kPushScale, hit.point);
}

// Gives the look back at once; while pg still reports a pause, the next Update sets it to zero
// again.
void FirstPersonController::Resume() { m_MouseLook.XSensitivity = m_MouseLook.YSensitivity = MouseLook::sensitivity; }

REGISTER_COMPONENT(FirstPersonController, Behaviour) {
    using F = FirstPersonController;
    // The form with two member pointers reaches into a nested object, so the look, bob and kick
    // settings are registered beside the controller's own fields.
    type.Field("m_IsWalking", &F::m_IsWalking)
        .Field("m_HighWater", &F::m_HighWater)
        .Field("m_WalkSpeed", &F::m_WalkSpeed)
        .Field("m_RunSpeed", &F::m_RunSpeed)
        .Field("m_RunstepLenghten", &F::m_RunstepLenghten)
        .Field("m_JumpSpeed", &F::m_JumpSpeed)
        .Field("m_StickToGroundForce", &F::m_StickToGroundForce)
        .Field("m_GravityMultiplier", &F::m_GravityMultiplier)
        .Field("XSensitivity", &F::m_MouseLook, &MouseLook::XSensitivity)
        .Field("YSensitivity", &F::m_MouseLook, &MouseLook::YSensitivity)
        .Field("clampVerticalRotation", &F::m_MouseLook, &MouseLook::clampVerticalRotation)
        .Field("MinimumX", &F::m_MouseLook, &MouseLook::MinimumX)
        .Field("MaximumX", &F::m_MouseLook, &MouseLook::MaximumX)
        .Field("smooth", &F::m_MouseLook, &MouseLook::smooth)
        .Field("smoothTime", &F::m_MouseLook, &MouseLook::smoothTime)
        .Field("lockCursor", &F::m_MouseLook, &MouseLook::lockCursor)
        .Field("m_UseFovKick", &F::m_UseFovKick)
        .Field("fovKickIncrease", &F::m_FovKick, &FovKick::increase)
        .Field("fovKickTimeToIncrease", &F::m_FovKick, &FovKick::timeToIncrease)
        .Field("fovKickTimeToDecrease", &F::m_FovKick, &FovKick::timeToDecrease)
        .Field("m_UseHeadBob", &F::m_UseHeadBob)
        .Field("headBobHorizontalRange", &F::m_HeadBob, &HeadBob::horizontalRange)
        .Field("headBobVerticalRange", &F::m_HeadBob, &HeadBob::verticalRange)
        .Field("headBobVerticalToHorizontalRatio", &F::m_HeadBob, &HeadBob::verticalToHorizontalRatio)
        .Field("headBobCurve", &F::m_HeadBob, &HeadBob::curve)
        .Field("landingDipAmount", &F::m_JumpBob, &LandingDip::amount)
        .Field("landingDipDuration", &F::m_JumpBob, &LandingDip::duration)
        .Field("m_StepInterval", &F::m_StepInterval)
        .Field("m_FootstepSounds", &F::m_FootstepSounds)
        .Field("m_WaterStepSounds", &F::m_WaterStepSounds)
        .Field("m_TileStepSounds", &F::m_TileStepSounds)
        .Field("m_CarpetStepSounds", &F::m_CarpetStepSounds)
        .Field("m_BallStepSounds", &F::m_BallStepSounds)
        .Field("m_JumpSound", &F::m_JumpSound)
        .Field("m_LandSound", &F::m_LandSound)
        .Field("m_JumpWater", &F::m_JumpWater)
        .Field("m_LandTile", &F::m_LandTile)
        .Field("m_TileSound", &F::m_TileSound)
        .Field("m_LandCarpet", &F::m_LandCarpet)
        .Field("m_CarpetSound", &F::m_CarpetSound)
        .Field("m_LandBalls", &F::m_LandBalls)
        .Field("m_BallSound", &F::m_BallSound)
        .Field("m_Camera", &F::m_Camera)
        .Field("m_Jump", &F::m_Jump)
        .Field("m_Input", &F::m_Input)
        .Field("m_MoveDir", &F::m_MoveDir)
        .Field("m_CharacterController", &F::m_CharacterController)
        .Field("m_PreviouslyGrounded", &F::m_PreviouslyGrounded)
        .Field("m_OriginalCameraPosition", &F::m_OriginalCameraPosition)
        .Field("m_StepCycle", &F::m_StepCycle)
        .Field("m_NextStep", &F::m_NextStep)
        .Field("m_Jumping", &F::m_Jumping)
        .Field("m_AudioSource", &F::m_AudioSource)
        .Field("m_AudioSourceSplash", &F::m_AudioSourceSplash)
        .Field("pg", &F::pg)
        .Field("onSand", &F::onSand)
        .Field("inWater", &F::inWater)
        .Field("onTile", &F::onTile)
        .Field("onCarpet", &F::onCarpet)
        .Field("inBalls", &F::inBalls)
        .Field("cr", &F::cr)
        .Field("nc", &F::nc)
        .Field("water_WalkSpeed", &F::water_WalkSpeed)
        .Field("water_RunSpeed", &F::water_RunSpeed)
        .Method("Resume", &F::Resume);
}

}  // namespace game
