#include "engine/physics/PhysicsWorld.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/physics/Body.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Collider.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/NavAgent.h"
#include "engine/physics/ShapeCast.h"
#include "engine/physics/ShapeContact.h"
#include "engine/runtime/Engine.h"

namespace engine {

namespace {

// Colliders that move together never set off triggers on each other.
bool MoveTogether(const Collider& a, const Collider& b) {
    if (a.transform->IsChildOf(*b.transform) || b.transform->IsChildOf(*a.transform)) return true;
    const Body* body = a.attachedBody();
    return body && body == b.attachedBody();
}

// Queries run often; the engine's system lookup hashes a type each time. The cache is cleared by
// the world's destructor, so it never outlives the world it names.
PhysicsWorld* g_cached = nullptr;
const Engine* g_cachedEngine = nullptr;
}  // namespace

PhysicsWorld& PhysicsWorld::Current() {
    Engine& engine = Engine::Current();
    if (g_cached && g_cachedEngine == &engine) return *g_cached;
    g_cached = &engine.System<PhysicsWorld>();
    g_cachedEngine = &engine;
    return *g_cached;
}

PhysicsWorld::~PhysicsWorld() {
    if (g_cached == this) g_cached = nullptr, g_cachedEngine = nullptr;
    for (Record& r : records_) {
        r.collider->world_ = nullptr;
        r.collider->record_ = -1;
    }
    for (Body* b : bodies_) b->world_ = nullptr;
    for (NavAgent* a : agents_) a->world_ = nullptr;
}

// ---------------------------------------------------------------- registration

void PhysicsWorld::Add(Collider& collider) {
    if (collider.world_) return;
    Record r{&collider, -1, {}};
    shapeStamps_.emplace_back(collider.ShapeFields());
    stamps_.emplace_back().Take(*collider.transform);
    r.shape = WorldShape::Of(collider.Shape(), *collider.transform);
    r.leaf = tree_.Insert(r.shape.Bounds(), static_cast<uint32_t>(records_.size()));
    collider.world_ = this;
    collider.record_ = static_cast<int>(records_.size());
    records_.push_back(r);
    if (auto* controller = dynamic_cast<CharacterController*>(&collider)) controllers_.push_back(controller);
    // Instantiate places an object after enabling it: let the next query look again.
    stale_ = true;
}

void PhysicsWorld::Remove(Collider& collider) {
    if (collider.world_ != this) return;
    const size_t index = static_cast<size_t>(collider.record_);
    tree_.Remove(records_[index].leaf);
    if (index + 1 != records_.size()) {
        records_[index] = records_.back();
        stamps_[index] = std::move(stamps_.back());
        shapeStamps_[index] = shapeStamps_.back();
        records_[index].collider->record_ = static_cast<int>(index);
        tree_.SetUser(records_[index].leaf, static_cast<uint32_t>(index));
    }
    records_.pop_back();
    stamps_.pop_back();
    shapeStamps_.pop_back();
    collider.world_ = nullptr;
    collider.record_ = -1;
    triggers_.Forget(collider);
    std::erase_if(controllers_, [&](const CharacterController* c) { return c == &collider; });
}

template <class T>
void PhysicsWorld::Join(std::vector<T*>& members, T& member) {
    if (member.world_) return;
    member.world_ = this;
    members.push_back(&member);
}

template <class T>
void PhysicsWorld::Leave(std::vector<T*>& members, T& member) {
    if (member.world_ != this) return;
    member.world_ = nullptr;
    std::erase(members, &member);
}

void PhysicsWorld::Add(Body& body) { Join(bodies_, body); }
void PhysicsWorld::Remove(Body& body) { Leave(bodies_, body); }
void PhysicsWorld::Add(NavAgent& agent) { Join(agents_, agent); }
void PhysicsWorld::Remove(NavAgent& agent) { Leave(agents_, agent); }

// ---------------------------------------------------------------- poses

void PhysicsWorld::Rebuild(size_t index) {
    Record& r = records_[index];
    const Vector3 before = r.shape.center;
    shapeStamps_[index].Take();
    stamps_[index].Take(*r.collider->transform);
    r.shape = WorldShape::Of(r.collider->Shape(), *r.collider->transform);
    tree_.Update(r.leaf, r.shape.Bounds(), r.shape.center - before);
}

void PhysicsWorld::SyncTransforms() {
    // A level arrives collider by collider; once a good share of the tree is new, build it anew.
    if (tree_.insertsSinceRebuild() > 16 + tree_.leafCount() / 4) tree_.Rebuild();
    constexpr size_t kAhead = 16;  // colliders and transforms are scattered: fetch them early
    const size_t n = records_.size();
    for (size_t i = 0; i < n; ++i) {
        if (i + kAhead < n) {
            stamps_[i + kAhead].Prefetch();
            shapeStamps_[i + kAhead].Prefetch();
        }
        if (!Unchanged(i)) Rebuild(i);
    }
    stale_ = false;
}

void PhysicsWorld::Refresh(Collider& collider) {
    if (collider.world_ != this) return;
    const size_t index = static_cast<size_t>(collider.record_);
    if (!Unchanged(index)) Rebuild(index);
}

const WorldShape& PhysicsWorld::ShapeOf(const Collider& collider) const {
    return records_[static_cast<size_t>(collider.record_)].shape;
}

// ---------------------------------------------------------------- queries

bool PhysicsWorld::Cast(const Vector3& origin, const Vector3& direction, float maxDistance, float radius,
                        int layerMask, bool hitTriggers, RaycastHit& hit) {
    hit = RaycastHit{};
    const float length = glm::length(direction);
    if (!(length > 1e-7f) || !(maxDistance >= 0) || !(radius >= 0)) return false;
    EnsureSynced();
    const Vector3 dir = direction / length;
    bool found = false;
    tree_.Cast(origin, dir, std::min(maxDistance, 1e30f), radius, [&](uint32_t index, float maxT) {
        const Record& r = records_[index];
        // The shape first: most candidates miss it, and the filters live in scattered objects.
        auto h = ShapeCast(r.shape, origin, dir, maxT, radius);
        if (!h) return maxT;
        const Collider& c = *r.collider;
        if ((c.isTrigger && !hitTriggers) || !LayerMask::Contains(layerMask, c.layer())) return maxT;
        hit = {Ref<Collider>(r.collider), h->point, h->normal, h->distance};
        found = true;
        return h->distance;
    });
    return found;
}

std::vector<Collider*> PhysicsWorld::Overlap(const WorldShape& shape, int layerMask, bool hitTriggers) {
    EnsureSynced();
    std::vector<Collider*> found;
    tree_.Query(shape.Bounds(), [&](uint32_t index) {
        const Record& r = records_[index];
        const Collider& c = *r.collider;
        if (ShapesOverlap(shape, r.shape) && (!c.isTrigger || hitTriggers) && LayerMask::Contains(layerMask, c.layer()))
            found.push_back(r.collider);
        return true;
    });
    return found;
}

void PhysicsWorld::SolidsNear(const Aabb& box, const Transform& mover, std::vector<Collider*>& out) {
    EnsureSynced();
    tree_.Query(box, [&](uint32_t index) {
        Collider* c = records_[index].collider;
        if (!c->isTrigger && !c->transform->IsChildOf(mover)) out.push_back(c);
        return true;
    });
}

void PhysicsWorld::CollidersOf(const Body& body, std::vector<Collider*>& out, bool solidOnly) const {
    auto walk = [&](auto& self, const GameObject& object) -> void {
        for (const auto& component : object.components())
            if (auto* c = dynamic_cast<Collider*>(component.get()); c && c->world_ == this && (!solidOnly || !c->isTrigger))
                out.push_back(c);
        for (const Transform* child : object.transform->children())
            if (!child->gameObject->GetComponent<Body>()) self(self, *child->gameObject);
    };
    walk(walk, *body.gameObject);
}

// ---------------------------------------------------------------- steps

void PhysicsWorld::FixedStep(float step) {
    ++step_;
    SyncTransforms();
    for (size_t i = 0; i < bodies_.size(); ++i) bodies_[i]->Step(*this, step);
    FindTriggerPairs();
    stale_ = true;
    triggerEvents_.Deliver();
    events_.Deliver();
}

void PhysicsWorld::FindTriggerPairs() {
    std::vector<Collider*> movers;
    auto mark = [&](Collider* c) {
        Record& r = records_[static_cast<size_t>(c->record_)];
        if (r.moverStep == step_) return;
        r.moverStep = step_;
        movers.push_back(c);
    };
    for (CharacterController* c : controllers_) mark(c);
    std::vector<Collider*> carried;
    for (Body* b : bodies_) {
        carried.clear();
        CollidersOf(*b, carried, false);
        for (Collider* c : carried) mark(c);
    }
    for (Collider* m : movers) {
        const Record& rm = records_[static_cast<size_t>(m->record_)];
        tree_.Query(rm.shape.Bounds(), [&](uint32_t index) {
            const Record& ro = records_[index];
            Collider* o = ro.collider;
            if (o == m || (!m->isTrigger && !o->isTrigger)) return true;
            // Two movers find each other twice; the one with the lower slot keeps the pair.
            if (ro.moverStep == step_ && o->InstanceSlot() < m->InstanceSlot()) return true;
            if (!ShapesOverlap(rm.shape, ro.shape) || MoveTogether(*m, *o)) return true;
            Collider* trigger = m->isTrigger && (!o->isTrigger || m->InstanceSlot() < o->InstanceSlot()) ? m : o;
            pairScratch_.push_back(TriggerPairs::Make(*trigger, trigger == m ? *o : *m));
            return true;
        });
    }
    triggers_.Step(pairScratch_, triggerEvents_);
}

void PhysicsWorld::AfterSequences(float delta) {
    for (size_t i = 0; i < agents_.size(); ++i)
        if (agents_[i]->isActiveAndEnabled()) agents_[i]->Step(delta);
}

}  // namespace engine
