#include "game/characters/AICharacterControl.h"

#include <algorithm>

#include "engine/core/Random.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/runtime/Time.h"
#include "game/characters/AgentWalk.h"

namespace game {

void AICharacterControl::Start() {
    AgentWalk::Find(*gameObject, agent, character);
    audiosource = GetComponent<AudioSource>();
    playerRef = GameObject::FindWithTag("Player");
    StartSequence(FOVRoutine());
    StartSequence(PlayFootsteps());
}

Sequence AICharacterControl::FOVRoutine() {
    for (;;) {
        co_await WaitSeconds(0.2f);
        FieldOfViewCheck();
    }
}

void AICharacterControl::FieldOfViewCheck() {
    canSeePlayer = false;
    Transform* player = PlayerTransform();
    if (!player) return;
    const Vector3 toPlayer = player->position() - transform->position();
    const float distance = glm::length(toPlayer);
    if (distance > radius) return;
    const Vector3 direction = distance < 0.00001f ? Vector3(0) : toPlayer / distance;
    if (glm::dot(direction, transform->forward()) < visionCone) return;

    const Vector3 origin = transform->position() + Vector3(0, visionRayCastHeight, 0);
    RaycastHit hit;
    // Only what stands between the eyes and the player hides the player: a wall behind the
    // player is hit by a ray of the sight's full length too. A window pane never hides anyone.
    const float toEyes = glm::length(player->position() - origin);
    if (Physics::Raycast(origin, direction, hit, radius + 1, obstructionMask) && hit.distance < toEyes &&
        !hit.collider->CompareTag("Window"))
        return;
    canSeePlayer = Physics::Raycast(origin, direction, hit, radius + 1, targetMask) && hitBox &&
                   hit.gameObject() == hitBox.Get();
}

void AICharacterControl::Update() {
    isMoving = AgentWalk::Step(target, agent.Get(), character.Get());

    if (canSeePlayer) {
        alreadySeen = true;
        target = PlayerTransform();
        timer = 10;
    } else {
        if (alreadySeen && !isSafe) timer -= Time::deltaTime;
        // Every frame at 0 starts another give-up; only the first to finish acts (see LosePlayer).
        if (timer <= 0) {
            timer = 0;
            StartSequence(LosePlayer());
        }
    }
    if (loseTimer <= 0) loseTimer = 0;

    Transform* player = PlayerTransform();
    if (target && target == player) StartSequence(PlayChase());
    if (hitBox && target == hitBox->transform) target = player;
    if (!target) StartSequence(FadeMusic(chaseMusic, 6, 0));
    if (TargetIs(nonTarget)) loseTimer = 7;
}

Sequence AICharacterControl::PlayChase() {
    isSafe = false;
    loseTimer = 7;
    if (!chaseMusic || chaseMusic->isPlaying()) co_return;
    chaseMusic->Play();
    co_await NextFrame();
}

// Once the chaser rests, the frame holds loseTimer at 7, so the give-ups still waiting change
// nothing when they finish.
Sequence AICharacterControl::LosePlayer() {
    loseTimer -= Time::deltaTime;
    target = nullptr;  // the agent keeps its last destination and stops there
    co_await WaitSeconds(7);
    if (loseTimer < 7) {
        target = nonTarget ? nonTarget->transform : nullptr;
        timer = 10;
        isSafe = true;
    }
}

// Fades started side by side all run to their end; the last one to finish leaves the music
// stopped at full volume for the next chase.
Sequence AICharacterControl::FadeMusic(AudioSourceRef music, float duration, float targetVolume) {
    if (!music) co_return;
    const float start = music->volume;
    float t = 0;
    while (t < duration) {
        t += Time::deltaTime;
        if (!music) co_return;
        music->volume = start + (targetVolume - start) * std::clamp(t / duration, 0.0f, 1.0f);
        co_await NextFrame();
    }
    if (!music) co_return;
    music->Stop();
    music->volume = 1;
}

void AICharacterControl::PlayRandomStep(const std::vector<AudioClip>& clips) {
    if (clips.empty() || !audiosource) return;
    audiosource->PlayOneShot(clips[static_cast<size_t>(Random::Range(0, static_cast<int>(clips.size())))]);
}

// The two intervals are read once, when the footsteps start.
Sequence AICharacterControl::PlayFootsteps() {
    const float walking = footstepDelay;
    const float chasing = chaseFootStepDelay;
    for (;;) {
        if (isMoving) {
            if (onSand) PlayRandomStep(sandFootsteps);
            if (onTile) PlayRandomStep(tileFootsteps);
        }
        co_await WaitSeconds(TargetIs(nonTarget) ? walking : chasing);
    }
}

REGISTER_COMPONENT(AICharacterControl, Behaviour) {
    using A = AICharacterControl;
    type.Field("target", &A::target)
        .Field("radius", &A::radius)
        .Field("angle", &A::angle)
        .Field("visionCone", &A::visionCone)
        .Field("visionRayCastHeight", &A::visionRayCastHeight)
        .Field("playerRef", &A::playerRef)
        .Field("nonTarget", &A::nonTarget)
        .Field("hitBox", &A::hitBox)
        .Field("targetMask", &A::targetMask)
        .Field("obstructionMask", &A::obstructionMask)
        .Field("canSeePlayer", &A::canSeePlayer)
        .Field("alreadySeen", &A::alreadySeen)
        .Field("isSafe", &A::isSafe)
        .Field("timer", &A::timer)
        .Field("loseTimer", &A::loseTimer)
        .Field("secondsToFadeOut", &A::secondsToFadeOut)
        .Field("chaseMusic", &A::chaseMusic)
        .Field("footstepDelay", &A::footstepDelay)
        .Field("chaseFootStepDelay", &A::chaseFootStepDelay)
        .Field("onSand", &A::onSand)
        .Field("sandFootsteps", &A::sandFootsteps)
        .Field("onTile", &A::onTile)
        .Field("tileFootsteps", &A::tileFootsteps)
        .Field("audiosource", &A::audiosource)
        .Field("isMoving", &A::isMoving)
        .Field("agent", &A::agent)
        .Field("character", &A::character);
}

}  // namespace game
