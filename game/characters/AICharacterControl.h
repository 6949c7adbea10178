#pragma once
// The chaser: walks the level on its navigation agent, looks for the player every 0.2 s, chases
// with the chase music while it sees the player, gives up 10 s after losing sight, stands 7 s
// while the music fades and then walks back to its rest point, safe until it sees the player again.
// The surface volumes write onSand and onTile; a hit (DealDamage) counts as seeing the player.
#include <vector>

#include "engine/core/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BodyMover.h"
#include "engine/physics/NavAgent.h"
#include "engine/present/AudioSource.h"
#include "engine/runtime/Sequence.h"

namespace game {
using namespace engine;

class AICharacterControl : public Behaviour {
public:
    Ref<Transform> target;
    float radius = 0;
    float angle = 0;
    float visionCone = 0.5f;
    float visionRayCastHeight = 0.8f;
    GameObjectRef playerRef;
    GameObjectRef nonTarget;
    GameObjectRef hitBox;
    int targetMask = 0;
    int obstructionMask = 0;
    bool canSeePlayer = false;
    bool alreadySeen = false;
    bool isSafe = true;
    float timer = 10;
    float loseTimer = 7;
    float secondsToFadeOut = 0;
    AudioSourceRef chaseMusic;
    float footstepDelay = 0.5f;
    float chaseFootStepDelay = 0.35f;
    bool onSand = false;
    std::vector<AudioClip> sandFootsteps;
    bool onTile = false;
    std::vector<AudioClip> tileFootsteps;
    AudioSourceRef audiosource;
    bool isMoving = false;

    Ref<NavAgent> agent;
    Ref<BodyMover> character;

    Sequence FOVRoutine();
    Sequence PlayFootsteps();
    Sequence PlayChase();
    Sequence LosePlayer();
    Sequence FadeMusic(AudioSourceRef music, float duration, float targetVolume);
    void FieldOfViewCheck();

protected:
    void Start() override;
    void Update() override;

private:
    Transform* PlayerTransform() const { return playerRef ? playerRef->transform : nullptr; }
    bool TargetIs(const GameObjectRef& object) const { return object && target == object->transform; }
    void PlayRandomStep(const std::vector<AudioClip>& clips);
};

}  // namespace game
