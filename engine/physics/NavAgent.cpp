/*
 * Turns a destination into motion, one frame at a time. Repath fills path_, then Step measures
 * what is left, raises the speed, takes the point one frame's walk ahead from AlongPath, bends the
 * heading in Avoid and hands the motion to MoveBy. corner_ indexes the corner being approached,
 * and gridVersion_ records which state of the static colliders the path was found for, so a
 * mismatch makes Step search again. Step needs a registered agent, because it uses world_
 * unchecked.
 */
#include "engine/physics/NavAgent.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Body.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/SlideMove.h"

namespace engine {

namespace {
Vector3 Flat(Vector3 v) {
    v.y = 0;
    return v;
}
constexpr float kReached = 1e-3f;
}  // namespace

NavAgent::~NavAgent() {
    if (world_) world_->Remove(*this);
}

void NavAgent::OnEnable() {
    PhysicsWorld::Current().Add(*this);
    if (hasDestination_) Repath();
}

void NavAgent::OnDisable() {
    if (world_) world_->Remove(*this);
}

void NavAgent::SetDestination(const Vector3& target) {
    // Scripts set the destination every frame; the same one keeps the path it has.
    if (hasDestination_ && !pending_ && target == destination_ && world_ && gridVersion_ == world_->staticVersion())
        return;
    destination_ = target;
    hasDestination_ = true;
    Repath();
}

// pending_ can stay as it is: its readers test hasDestination_ first.
void NavAgent::ResetPath() {
    hasDestination_ = false;
    path_.corners.clear();
    velocity = Vector3(0);
    currentSpeed_ = 0;
}

// Also true when the goal is cut off: the path then ends at the nearest reachable cell and
// out.complete is false. Works while unregistered, through the current world.
bool NavAgent::CalculatePath(const Vector3& target, NavPath& out) {
    PhysicsWorld& world = world_ ? *world_ : PhysicsWorld::Current();
    const Vector3 from = transform->position();
    NavGrid& grid = world.NavFor(radius, height, from.y);
    if (grid.FindPath(from, target, out)) return true;
    if (grid.Contains(from)) return false;  // shut in
    // Off the grid (or no static colliders at all): nothing known stands in the way.
    out.corners = {from, Vector3(target.x, from.y, target.z)};
    out.complete = true;
    return true;
}

void NavAgent::Repath() {
    // Without a world the search is put off; OnEnable runs it once the agent is registered.
    pending_ = !world_;
    if (pending_) return;
    if (!CalculatePath(destination_, path_)) path_.corners.clear();
    // Corner 0 is the position the path was found from, so walking starts towards corner 1.
    corner_ = 1;
    // Recorded after a failed search too, so Step does not repeat it each frame until the static
    // colliders change.
    gridVersion_ = world_->staticVersion();
}

float NavAgent::remainingDistance() const {
    if (!hasPath()) return 0.0f;
    const auto& c = path_.corners;
    if (corner_ >= c.size()) return 0.0f;
    float total = glm::length(Flat(c[corner_] - transform->position()));
    for (size_t i = corner_ + 1; i < c.size(); ++i) total += glm::length(Flat(c[i] - c[i - 1]));
    return total;
}

Vector3 NavAgent::desiredVelocity() const {
    if (!hasPath() || !(speed > 0) || corner_ >= path_.corners.size()) return Vector3(0);
    if (remainingDistance() <= stoppingDistance) return Vector3(0);
    const Vector3 d = Flat(path_.corners[corner_] - transform->position());
    const float length = glm::length(d);
    return length > 1e-6f ? d / length * speed : Vector3(0);
}

// Spends distance leg by leg. With 3 to walk, a corner 2 away and a next leg of 5, it ends 1 into
// that leg and corner names the leg's far end.
Vector3 NavAgent::AlongPath(float distance, size_t& corner) const {
    Vector3 at = transform->position();
    for (corner = corner_; corner < path_.corners.size(); ++corner) {
        const Vector3 to = Flat(path_.corners[corner] - at);
        const float length = glm::length(to);
        if (length > distance) return at + to * (distance / length);
        distance -= length;
        at += to;
    }
    // The distance outlasted the path, so the last corner stays the target and the index stays
    // valid.
    corner = path_.corners.size() - 1;
    return at;
}

Vector3 NavAgent::Avoid(const Vector3& direction) const {
    // Another agent close ahead pushes this one sideways, away from the side it stands on.
    Vector3 steer(0);
    const Vector3 here = transform->position();
    const Vector3 right(direction.z, 0, -direction.x);
    for (const NavAgent* other : world_->agents()) {
        if (other == this || !other->isActiveAndEnabled()) continue;
        const Vector3 offset = Flat(other->transform->position() - here);
        const float distance = glm::length(offset);
        // The two radii plus one unit of margin; agents farther apart than this ignore each other.
        const float reach = radius + other->radius + 1.0f;
        if (distance >= reach || distance < 1e-5f || glm::dot(offset, direction) <= 0) continue;
        // Dead ahead counts as right, so two agents meeting head-on both turn to their own left
        // and pass.
        const float side = glm::dot(offset, right) >= 0 ? -1.0f : 1.0f;
        // The push fades from 2 at no distance to 0 at reach. Two agents of radius 0.5 have a
        // reach of 2, so at distance 1 the weight is 1, a 45 degree turn.
        steer += right * side * (1.0f - distance / reach) * 2.0f;
    }
    // Returned untouched so that Step's exact comparison with the heading detects no avoidance.
    if (steer == Vector3(0)) return direction;
    return math::Normalized(direction + steer);
}

void NavAgent::MoveBy(const Vector3& motion) {
    // A controller that is not registered is passed over, and the object's own colliders slide
    // instead.
    if (auto* controller = GetComponent<CharacterController>(); controller && controller->registered()) {
        controller->Move(motion);
        return;
    }
    std::vector<Collider*> own;
    if (const Body* body = GetComponent<Body>()) world_->CollidersOf(*body, own, true);
    else
        for (Collider* c : gameObject->GetComponents<Collider>())
            if (c->registered() && !c->isTrigger) own.push_back(c);
    std::vector<SlideMove::Touch> touches;
    SlideMove::Move(*world_, *transform, own, motion, touches);
}

void NavAgent::Step(float delta) {
    // Cleared first, so every early return below reports standing still.
    velocity = Vector3(0);
    if (!hasDestination_ || delta <= 0) return;
    if (pending_ || gridVersion_ != world_->staticVersion()) Repath();
    if (!hasPath()) return;
    // Passes corners already reached but never the last one, which remainingDistance still needs.
    while (corner_ + 1 < path_.corners.size() && glm::length(Flat(path_.corners[corner_] - transform->position())) < kReached)
        ++corner_;
    const float remaining = remainingDistance();
    if (remaining <= stoppingDistance || !(speed > 0)) {
        currentSpeed_ = 0;
        return;
    }
    // At the default 8 per second squared, a 0.1 s step from rest gives speed 0.8 and a walk of
    // 0.08.
    currentSpeed_ = std::min(speed, currentSpeed_ + std::max(acceleration, 0.0f) * delta);
    // Never past the stopping distance, so an agent arrives without overshooting.
    const float walk = std::min(currentSpeed_ * delta, remaining - stoppingDistance);
    const Vector3 here = transform->position();
    size_t reached = corner_;
    Vector3 motion = Flat(AlongPath(walk, reached) - here);
    const Vector3 heading = math::Normalized(motion);
    const Vector3 avoided = Avoid(heading);
    if (avoided != heading) motion = avoided * walk;
    if (updateRotation && heading != Vector3(0)) {
        const Quaternion want = math::LookRotation(avoided);
        // q and -q are the same rotation, hence the absolute value; the cap keeps rounding above 1
        // out of acos, which would return NaN.
        const float cosHalf = std::min(1.0f, std::fabs(glm::dot(transform->rotation(), want)));
        const float angle = glm::degrees(2.0f * std::acos(cosHalf));
        const float most = angularSpeed * delta;
        // At 120 degrees per second a 0.02 s step allows 2.4 degrees, so a 90 degree turn slerps
        // by 2.4 / 90.
        transform->SetRotation(angle <= most ? want : glm::slerp(transform->rotation(), want, most / angle));
    }
    if (!updatePosition) return;
    MoveBy(motion);
    corner_ = reached;
    // Measured from where the object ended up, so a wall that stops it shows as lower velocity.
    velocity = Flat(transform->position() - here) / delta;
}

REGISTER_COMPONENT(NavAgent, Behaviour) {
    type.Field("speed", &NavAgent::speed)
        .Field("angularSpeed", &NavAgent::angularSpeed)
        .Field("acceleration", &NavAgent::acceleration)
        .Field("stoppingDistance", &NavAgent::stoppingDistance)
        .Field("radius", &NavAgent::radius)
        .Field("height", &NavAgent::height)
        .Field("updatePosition", &NavAgent::updatePosition)
        .Field("updateRotation", &NavAgent::updateRotation);
}

}  // namespace engine
