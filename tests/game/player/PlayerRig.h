/*
 * Gives tests a complete player to drive through the engine's real frame loop. The constructor
 * makes the objects and links their components without running a frame, so a derived fixture can
 * still change settings before anything updates. A test then feeds input with Walk, Touch or Tap,
 * or moves the player with Teleport, and none of it has an effect until Frames ticks the engine.
 * Results are read from the components, or from the audio log by taking Mark first and passing it
 * to SoundsSince.
 */
#pragma once
// The player as a level carries it, built in code on a floor whose top is at height 0: capsule
// with character controller and sound source, crouch before controller (so the controller's
// speeds are the last written), the camera and the two view markers, the body, the splash
// source and a pause controller. Every frame is exactly one physics step.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CharacterController.h"
#include "engine/present/AudioLog.h"
#include "engine/present/AudioSource.h"
#include "engine/present/Camera.h"
#include "engine/runtime/Engine.h"
#include "engine/runtime/Time.h"
#include "game/menus/PauseGame.h"
#include "game/player/Crouch.h"
#include "game/player/FirstPersonController.h"
#include "game/player/NoCrouching.h"
#include "support/CaseName.h"
#include "support/VectorNear.h"

namespace player_test {

using namespace engine;
using namespace game;

using testing_support::CaseName;
using testing_support::Near;

// Numbers the clips from 1, so Clips("sand_step", 3) yields sand_step1, sand_step2 and sand_step3.
// A count of zero gives an empty list.
inline std::vector<AudioClip> Clips(const std::string& stem, int count) {
    std::vector<AudioClip> clips;
    for (int i = 1; i <= count; ++i) clips.push_back({stem + std::to_string(i), 0.3f});
    return clips;
}

class PlayerRig : public ::testing::Test {
protected:
    // GameObject::Create is given no engine, so this member has to be constructed before the
    // constructor body creates the first object. The pointers below only refer to objects made
    // there and are never deleted here.
    Engine engine;
    GameObject* player = nullptr;
    CharacterController* controller = nullptr;
    AudioSource* source = nullptr;
    AudioSource* splash = nullptr;
    Crouch* crouch = nullptr;
    FirstPersonController* fpc = nullptr;
    PauseGame* pause = nullptr;
    Camera* camera = nullptr;
    Transform* standingView = nullptr;
    Transform* crouchView = nullptr;
    Transform* body = nullptr;

    PlayerRig() {
        // A fixed seed makes whatever draws from Random repeat from run to run.
        Random::InitState(7);
        // The position is the box's centre: a height of 1 around -0.5 spans -1 to 0, and the sides
        // reach from -20 to 20 in x and z.
        Box("Floor", {0, -0.5f, 0}, {40, 1, 40});
        pause = GameObject::Create("PauseCanvas")->AddComponent<PauseGame>();

        player = GameObject::Create("Player");
        player->tag = "Player";
        controller = player->AddComponent<CharacterController>();
        // Height 2 around a centre at 1 puts the capsule's bottom at 0, so the player's position
        // is the point at the feet and y is 0 when standing on the floor.
        controller->height = 2;
        controller->radius = 0.4f;
        controller->center = {0, 1, 0};
        source = player->AddComponent<AudioSource>();
        // Keeps the source from adding a play of its own to the audio log when the player wakes.
        source->playOnAwake = false;
        crouch = player->AddComponent<Crouch>();
        fpc = player->AddComponent<FirstPersonController>();

        camera = Child("PlayerCamera", {0, 1.6f, 0})->gameObject->AddComponent<Camera>();
        camera->gameObject->tag = "MainCamera";
        standingView = Child("StandingView", {0, 1.6f, 0});
        crouchView = Child("CrouchView", {0, 1.3f, 0});
        body = Child("Body", {0, 1, 0});
        splash = Child("Splash", {0, 0, 0})->gameObject->AddComponent<AudioSource>();
        splash->clip = {"splash", 0.9f};
        splash->playOnAwake = false;

        // The components refer to each other in both directions, so the links are made only after
        // all of them exist, and still before the first frame.
        crouch->pg = pause;
        crouch->crouchPos = crouchView;
        crouch->crouchOrignalPos = standingView;
        crouch->cam = camera;
        crouch->con = controller;
        crouch->capsule = body;
        crouch->fpsCon = fpc;

        fpc->m_RunstepLenghten = 0.7f;
        fpc->m_JumpSpeed = 6;
        fpc->m_StickToGroundForce = 10;
        fpc->m_GravityMultiplier = 2;
        fpc->m_StepInterval = 0.5f;
        // The clip names are what tests see in the log, so each surface has its own stem and a
        // logged name tells which list or jump and land sound was chosen.
        fpc->m_FootstepSounds = Clips("sand_step", 3);
        fpc->m_WaterStepSounds = Clips("water_step", 3);
        fpc->m_TileStepSounds = Clips("tile_step", 2);
        fpc->m_CarpetStepSounds = Clips("carpet_step", 2);
        fpc->m_BallStepSounds = Clips("ball_step", 2);
        fpc->m_JumpSound = {"sand_jump", 0.4f};
        fpc->m_LandSound = {"sand_land", 0.4f};
        fpc->m_JumpWater = {"water_jump", 0.4f};
        fpc->m_LandTile = {"tile_land", 0.4f};
        fpc->m_TileSound = {"tile_jump", 0.4f};
        fpc->m_LandCarpet = {"carpet_land", 0.4f};
        fpc->m_CarpetSound = {"carpet_jump", 0.4f};
        fpc->m_LandBalls = {"ball_land", 0.4f};
        fpc->m_BallSound = {"ball_jump", 0.4f};
        fpc->m_AudioSourceSplash = splash;
        fpc->pg = pause;
        fpc->cr = crouch;
        // These replace the walk and run speeds in high water. The dry speeds are not set here, so
        // tests see the controller's own values.
        fpc->water_WalkSpeed = 1.5f;
        fpc->water_RunSpeed = 2.5f;
        fpc->m_FovKick.increase = 6;
        fpc->m_FovKick.timeToIncrease = 0.5f;
        fpc->m_FovKick.timeToDecrease = 0.5f;
        fpc->m_JumpBob.amount = 0.1f;
        fpc->m_JumpBob.duration = 0.2f;
        fpc->m_HeadBob.horizontalRange = 0.05f;
        fpc->m_HeadBob.verticalRange = 0.08f;
        fpc->m_HeadBob.verticalToHorizontalRatio = 2;
        fpc->m_HeadBob.curve = {0, 1, 0, -1};
    }

    // Makes a solid box centred on the position. The collider is returned so that callers can turn
    // it into a trigger, as the volumes do.
    static BoxCollider* Box(const std::string& name, const Vector3& position, const Vector3& size) {
        GameObject* o = GameObject::Create(name);
        o->transform->localPosition = position;
        auto* box = o->AddComponent<BoxCollider>();
        box->size = size;
        return box;
    }
    // A no-crouch volume around `centre`, the one the controller consults.
    NoCrouching* NoCrouchVolume(const Vector3& centre) {
        // Around {0, 1, 10} this covers x from -2 to 2, y from 0 to 2 and z from 8 to 12.
        BoxCollider* box = Box("NoCrouch", centre, {4, 2, 4});
        box->isTrigger = true;
        auto* volume = box->gameObject->AddComponent<NoCrouching>();
        volume->cr = crouch;
        // The controller holds one such volume, so a second call replaces the first as the one it
        // consults.
        fpc->nc = volume;
        return volume;
    }

    void Frames(int n = 1) {
        // The tick lasts as long as one fixed step; a longer or shorter one would break the match
        // between frames and physics steps that the tests count on.
        for (int i = 0; i < n; ++i) engine.Tick(Time::fixedDeltaTime);
    }
    // Both axes are written, so Walk(1) also stops any sideways movement. The values hold over
    // later frames until Walk(0).
    void Walk(float forward, float right = 0) {
        engine.feed.TouchAxis("Vertical", forward);
        engine.feed.TouchAxis("Horizontal", right);
    }
    void Touch(const std::string& button, bool pressed) { engine.feed.TouchButton(button, pressed); }
    // Down for one frame, then let go.
    void Tap(const std::string& button) {
        Touch(button, true);
        Frames(1);
        // No frame runs after the release, so the game sees the button up only in the next frame
        // the test runs.
        Touch(button, false);
    }
    // Sets the position directly, without walking the way between. Volumes notice the arrival or
    // the leaving in the next physics step, so a call to Frames has to follow.
    void Teleport(const Vector3& at) { player->transform->SetPosition(at); }

    // Plays and one-shots since `mark` ("play Player sand_jump", "oneshot Player sand_step2"),
    // one list for each frame that had any.
    std::vector<std::vector<std::string>> SoundsSince(size_t mark) const {
        // The map sorts by frame number and each list keeps log order, so the result is in time
        // order both across and within frames. Frames without a matching event get no entry.
        std::map<long, std::vector<std::string>> byFrame;
        const auto& history = AudioLog::History();
        for (size_t i = mark; i < history.size(); ++i)
            if (history[i].kind == AudioEventKind::Play || history[i].kind == AudioEventKind::PlayOneShot)
                byFrame[history[i].frame].push_back(history[i].ToString());
        std::vector<std::vector<std::string>> frames;
        for (auto& [frame, sounds] : byFrame) frames.push_back(std::move(sounds));
        return frames;
    }
    // The log's present length is the index of the next event, so a mark taken now leaves out
    // everything logged so far.
    static size_t Mark() { return AudioLog::History().size(); }

private:
    // The offset is measured from the player's feet and moves along with the player, so the player
    // object must exist first.
    Transform* Child(const std::string& name, const Vector3& local) {
        GameObject* o = GameObject::Create(name);
        o->transform->SetParent(player->transform, false);
        o->transform->localPosition = local;
        return o->transform;
    }
};

}  // namespace player_test
