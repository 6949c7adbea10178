#include "PlayerSteering.h"

#include <cmath>
#include <cstdio>

#include "ColliderGrid.h"
#include "ObjectFinder.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Physics.h"
#include "engine/present/Camera.h"
#include "engine/runtime/Engine.h"

namespace runner {

using namespace engine;

namespace {
constexpr float kMostTurn = 12.0f;       // degrees a hand turns in one frame
constexpr float kWayPoint = 0.3f;        // metres: a way point counts as passed this close
constexpr long kWalkFrames = 60 * 90;    // the longest walk
constexpr long kStuckFrames = 90;        // frames in which a walker that moves less than kStuckMetres is stuck
constexpr float kStuckMetres = 0.1f;
constexpr long kLookFrames = 180;
constexpr float kAimed = 0.3f;           // degrees from the aim point that count as on it
constexpr float kSteady = 0.1f;          // degrees of course error a walking hand lets be

Vector2 Flat(const Vector3& v) { return {v.x, v.z}; }
float Yaw(const Vector3& v) { return glm::degrees(std::atan2(v.x, v.z)); }
float Pitch(const Vector3& v) { return glm::degrees(std::asin(std::clamp(glm::normalize(v).y, -1.0f, 1.0f))); }
float Wrap(float degrees) { return std::remainder(degrees, 360.0f); }

std::string Where(const Vector3& p) {
    char text[96];
    std::snprintf(text, sizeof text, "(%.2f, %.2f, %.2f)", p.x, p.y, p.z);
    return text;
}

CharacterController* Walker() {
    for (CharacterController* c : FindObjectsOfType<CharacterController>())
        if (c->isActiveAndEnabled()) return c;
    return nullptr;
}

Collider* FirstCollider(GameObject& o) {
    for (Collider* c : o.GetComponents<Collider>())
        if (c->registered()) return c;
    return o.GetComponentInChildren<Collider>();
}

bool Within(const Transform& t, const GameObject& root) {
    for (const Transform* at = &t; at; at = at->parent())
        if (at->gameObject == &root) return true;
    return false;
}

float DistanceToBox(const Vector2& p, const Aabb& box) {
    const Vector2 nearest = glm::clamp(p, Flat(box.min), Flat(box.max));
    return glm::length(p - nearest);
}
}  // namespace

struct PlayerSteering::Goal {
    Vector2 point{0};                              // where the route heads
    std::function<bool(const Vector2&)> arrives;   // whether a walker standing here is there
    std::string name;
};

std::string PlayerSteering::WalkTo(GameObject& target, std::optional<float> reach) {
    Goal goal;
    goal.name = ObjectFinder::PathOf(target);
    Collider* collider = FirstCollider(target);
    if (collider && collider->registered()) {
        const Aabb box = collider->bounds();
        goal.point = Flat(box.Center());
        if (collider->isTrigger && !reach) {
            // Into the volume: the body's centre inside it, a step from its edges.
            const Vector2 lo = Flat(box.min) + Vector2(0.2f), hi = Flat(box.max) - Vector2(0.2f);
            goal.arrives = [lo, hi, centre = goal.point](const Vector2& p) {
                return glm::all(glm::greaterThanEqual(p, glm::min(lo, centre))) &&
                       glm::all(glm::lessThanEqual(p, glm::max(hi, centre)));
            };
        } else {
            const float r = reach.value_or(1.5f);
            goal.arrives = [box, r](const Vector2& p) { return DistanceToBox(p, box) <= r; };
        }
    } else {
        goal.point = Flat(target.transform->position());
        const float r = reach.value_or(1.5f);
        goal.arrives = [centre = goal.point, r](const Vector2& p) { return glm::length(p - centre) <= r; };
    }
    return Walk(goal);
}

std::string PlayerSteering::WalkTo(const Vector2& point) {
    Goal goal;
    goal.point = point;
    char name[64];
    std::snprintf(name, sizeof name, "(%.2f, %.2f)", point.x, point.y);
    goal.name = name;
    goal.arrives = [point](const Vector2& p) { return glm::length(p - point) <= kWayPoint; };
    return Walk(goal);
}

std::string PlayerSteering::Walk(const Goal& goal) {
    CharacterController* found = Walker();
    if (!found) return "no player: nothing in the scene walks with a character controller";
    Ref<CharacterController> walker = found;
    const int scene = engine_.activeScene().buildIndex;
    auto position = [&] { return walker->transform->TransformPoint(walker->center); };

    std::vector<Vector2> route;
    size_t next = 0;
    auto plan = [&]() -> bool {
        const RouteGrid grid = ColliderGrid::Build(*walker, goal.point);
        auto way = grid.Find(Flat(position()), goal.point, goal.arrives);
        if (!way) return false;
        route = std::move(*way);
        next = 0;
        return true;
    };
    if (!plan()) return "no way from " + Where(position()) + " to " + goal.name;

    bool replanned = false;
    Vector3 lastMoved = position();
    long stillFor = 0;
    std::string why;
    for (long frame = 0;; ++frame) {
        const Vector3 at = position();
        if (goal.arrives(Flat(at))) break;
        if (frame >= kWalkFrames) {
            why = "not at " + goal.name + " after " + std::to_string(kWalkFrames) + " frames: at " + Where(at);
            break;
        }
        while (next + 1 < route.size() && glm::length(route[next] - Flat(at)) < kWayPoint) next++;
        const Vector2 way = route[next] - Flat(at);
        const Vector2 direction = glm::length(way) > 1e-4f ? glm::normalize(way) : Vector2(0);
        // The axes move along the route whichever way the view faces; the look follows the route.
        const Vector3 forward = walker->transform->forward(), right = walker->transform->right();
        engine_.feed.TouchAxis("Horizontal", glm::dot(direction, glm::normalize(Flat(right))));
        engine_.feed.TouchAxis("Vertical", glm::dot(direction, glm::normalize(Flat(forward))));
        if (Camera* camera = MainCamera(); camera && glm::length(direction) > 0)
            Turn(Wrap(Yaw(Vector3(direction.x, 0, direction.y)) - Yaw(camera->transform->forward())), 0);
        else Turn(0, 0);
        if (!frame_()) {
            why = "the run ended on the way to " + goal.name;
            break;
        }
        if (!walker || engine_.activeScene().buildIndex != scene) break;  // the walk led on to another scene
        LearnTurn();
        if (glm::length(position() - lastMoved) >= kStuckMetres) {
            lastMoved = position();
            stillFor = 0;
        } else if (++stillFor >= kStuckFrames) {
            // Pushed off the route by something the grid did not know: plan once more from here.
            if (replanned || !plan()) {
                why = "stuck at " + Where(position()) + " on the way to " + goal.name;
                break;
            }
            replanned = true;
            stillFor = 0;
        }
    }
    ReleaseControls();
    return why;
}

std::string PlayerSteering::LookAt(GameObject& target) {
    Ref<GameObject> object = &target;
    Collider* collider = FirstCollider(target);
    const Vector3 aim = collider && collider->registered() ? collider->bounds().Center() : target.transform->position();
    const std::string name = ObjectFinder::PathOf(target);
    for (long frame = 0;; ++frame) {
        Camera* camera = MainCamera();
        if (!camera) {
            ReleaseControls();
            return "no main camera to look through";
        }
        const Vector3 eye = camera->transform->position(), forward = camera->transform->forward();
        const Vector3 to = aim - eye;
        const float yaw = Wrap(Yaw(to) - Yaw(forward)), pitch = Pitch(to) - Pitch(forward);
        if ((std::fabs(yaw) < kAimed && std::fabs(pitch) < kAimed) || frame >= kLookFrames) {
            ReleaseControls();
            if (!frame_()) return "the run ended while looking at " + name;
            RaycastHit hit;
            if (!object) return name + " is gone";
            if (Physics::Raycast(eye, forward, hit) && Within(*hit.transform(), *object)) return "";
            const std::string meets = hit.collider ? "the crosshair meets " + ObjectFinder::PathOf(*hit.gameObject())
                                                   : "the crosshair meets nothing";
            if (frame >= kLookFrames)
                return "cannot turn onto " + name + ": " + meets + ", " + std::to_string(yaw) + " degrees across and " +
                       std::to_string(pitch) + " up still to go";
            return name + " is not under the crosshair: " + meets;
        }
        Turn(yaw, pitch);
        if (!frame_()) {
            ReleaseControls();
            return "the run ended while looking at " + name;
        }
        LearnTurn();
        if (!object) {
            ReleaseControls();
            return name + " is gone";
        }
    }
}

void PlayerSteering::Turn(float yaw, float pitch) {
    Camera* camera = MainCamera();
    if (camera) lastAngles_ = {Yaw(camera->transform->forward()), Pitch(camera->transform->forward())};
    // A hand on course does not twitch the mouse for a hundredth of a degree.
    auto pixels = [&](float degrees) {
        return std::fabs(degrees) < kSteady ? 0.0f : std::clamp(degrees, -kMostTurn, kMostTurn) / degreesPerPixel_;
    };
    lastPixels_ = camera ? Vector2(pixels(yaw), pixels(pitch)) : Vector2(0);
    if (lastPixels_ != Vector2(0)) engine_.feed.PointerMove(lastPixels_.x, lastPixels_.y);
}

// How far the last motion turned tells how far a pixel turns: the look's sensitivity is the
// player's setting, and a paused game turns not at all (then nothing is learnt). Both axes turn alike.
void PlayerSteering::LearnTurn() {
    Camera* camera = MainCamera();
    if (!camera) return;
    const Vector3 forward = camera->transform->forward();
    // Yaw alone teaches: a pitch held at its limit turns less than it was asked to.
    const float turned = Wrap(Yaw(forward) - lastAngles_.x);
    if (std::fabs(lastPixels_.x) < 1.0f || std::fabs(turned) < 0.05f) return;
    const float rate = turned / lastPixels_.x;
    if (rate > 0) degreesPerPixel_ = std::clamp(rate, 1e-4f, 10.0f);
}

Camera* PlayerSteering::MainCamera() {
    if (!camera_ || !camera_->isActiveAndEnabled()) camera_ = Camera::main();
    return camera_.Get();
}

void PlayerSteering::ReleaseControls() {
    engine_.feed.TouchAxis("Horizontal", 0);
    engine_.feed.TouchAxis("Vertical", 0);
    lastPixels_ = Vector2(0);
}

}  // namespace runner
