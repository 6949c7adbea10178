/*
 * Keeps a record for each registered collider, with its world-space shape, tree leaf and owning
 * body, and answers casts, overlaps, navigation and trigger pairs from the records and the tree.
 * Moves and shape edits are only noted until SyncTransforms rebuilds the shapes concerned; queries
 * call EnsureSynced first. staticVersion_ rises when static geometry changes and makes NavFor bake
 * again, while the layout key shows when a cached body or carried list is stale. FixedStep syncs,
 * steps the bodies, finds trigger pairs and then delivers events.
 */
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
    // Colliders in separate branches still move together when they hang from the same body; two
    // without a body do not count as sharing one.
    const Body* body = a.attachedBody();
    return body && body == b.attachedBody();
}

// Queries run often; the engine's system lookup hashes a type each time. The cache is cleared by
// the world's destructor, so it never outlives the world it names.
PhysicsWorld* g_cached = nullptr;
// Kept beside the cached world so that a change of current engine is noticed and the lookup runs
// again.
const Engine* g_cachedEngine = nullptr;
}  // namespace

PhysicsWorld& PhysicsWorld::Current() {
    Engine& engine = Engine::Current();
    if (g_cached && g_cachedEngine == &engine) return *g_cached;
    g_cached = &engine.System<PhysicsWorld>();
    g_cachedEngine = &engine;
    return *g_cached;
}

// Members may outlive the world, so their back pointers are cleared here; otherwise they would go
// on naming a destroyed world.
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
    collider.transform->Watch();
    r.shape = WorldShape::Of(collider.Shape(), *collider.transform);
    r.poseVersion = collider.transform->version();
    // The leaf carries the index the record is about to get, the same number stored in record_
    // below. Tree callbacks use it to find the record, so nothing may be added to records_ before
    // the push_back.
    r.leaf = tree_.Insert(r.shape.Bounds(), static_cast<uint32_t>(records_.size()));
    ++layoutEpoch_;
    collider.world_ = this;
    collider.record_ = static_cast<int>(records_.size());
    records_.push_back(r);
    Classify(records_.back());
    if (auto* controller = dynamic_cast<CharacterController*>(&collider)) controllers_.push_back(controller);
}

// A collider is static when it is solid, has no body on its object or above, and is not a
// character controller. A flip either way raises staticVersion_, since it adds or removes an
// obstacle for navigation.
void PhysicsWorld::Classify(Record& r) {
    const Collider& c = *r.collider;
    r.body = c.gameObject->GetComponentInParent<Body>();
    const bool wasStatic = r.isStatic;
    r.isStatic = !c.isTrigger && !r.body && !dynamic_cast<const CharacterController*>(&c);
    if (r.isStatic != wasStatic) ++staticVersion_;
    r.layoutKey = LayoutKey();
}

// The cached body is looked up again only when the layout key has changed. The collider must be
// registered, as record_ is used as an index unchecked.
Body* PhysicsWorld::BodyOf(const Collider& collider) {
    Record& r = records_[static_cast<size_t>(collider.record_)];
    if (r.layoutKey != LayoutKey()) Classify(r);
    return r.body;
}

void PhysicsWorld::Remove(Collider& collider) {
    if (collider.world_ != this) return;
    const size_t index = static_cast<size_t>(collider.record_);
    tree_.Remove(records_[index].leaf);
    ++layoutEpoch_;
    if (records_[index].isStatic) ++staticVersion_;
    // A collider left in this list would have record_ -1 at the next sync and index outside the
    // records.
    if (records_[index].shapeDirty) std::erase(shapeDirty_, &collider);
    // The last record fills the gap, so removal shifts no others. With five records, removing
    // index 1 moves record 4 into slot 1, and both its collider and its leaf must then be told 1.
    if (index + 1 != records_.size()) {
        records_[index] = records_.back();
        records_[index].collider->record_ = static_cast<int>(index);
        tree_.SetUser(records_[index].leaf, static_cast<uint32_t>(index));
    }
    records_.pop_back();
    collider.transform->Unwatch();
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

void PhysicsWorld::Add(Body& body) {
    // Drops the key of any list gathered earlier, so CollidersOf does not take colliders found
    // under another world as current.
    body.carriedKey_ = ~0ull;
    Join(bodies_, body);
    ++layoutEpoch_;
}
void PhysicsWorld::Remove(Body& body) {
    Leave(bodies_, body);
    ++layoutEpoch_;
}
void PhysicsWorld::Add(NavAgent& agent) { Join(agents_, agent); }
void PhysicsWorld::Remove(NavAgent& agent) { Leave(agents_, agent); }

// ---------------------------------------------------------------- poses

void PhysicsWorld::Rebuild(size_t index) {
    // The old centre and bounds are read before the shape is replaced: the tree is given the
    // displacement, and the bounds decide whether navigation is affected.
    Record& r = records_[index];
    const Vector3 before = r.shape.center;
    const Aabb was = r.shape.Bounds();
    r.shape = WorldShape::Of(r.collider->Shape(), *r.collider->transform);
    r.poseVersion = r.collider->transform->version();
    const Aabb now = r.shape.Bounds();
    tree_.Update(r.leaf, now, r.shape.center - before);
    // Navigation grids are baked again only for a static collider that really moved.
    if (r.isStatic && (now.min != was.min || now.max != was.max)) ++staticVersion_;
}

void PhysicsWorld::SyncTransforms() {
    // A level arrives collider by collider; once a good share of the tree is new, build it anew.
    if (treeDue()) tree_.Rebuild();
    movedScratch_.clear();
    // This list is shared by all worlds and is taken here, so a move belonging to another world
    // has to be passed on or it would be lost.
    Transform::TakeMoved(movedScratch_);
    for (Transform* t : movedScratch_) {
        for (const auto& component : t->gameObject->components()) {
            auto* c = GameObject::As<Collider>(*component);
            if (!c || !c->world_) continue;
            // A collider of another engine's world: that world rebuilds it at its next sync.
            if (c->world_ != this) c->world_->ShapeChanged(*c);
            else Refresh(*c);
        }
    }
    // Colliders that also moved were taken off this list by Refresh, so they are not rebuilt
    // twice.
    for (Collider* c : shapeDirty_) {
        records_[static_cast<size_t>(c->record_)].shapeDirty = false;
        Rebuild(static_cast<size_t>(c->record_));
    }
    shapeDirty_.clear();
}

void PhysicsWorld::Refresh(Collider& collider) {
    if (collider.world_ != this) return;
    const size_t index = static_cast<size_t>(collider.record_);
    Record& r = records_[index];
    // A changed shape needs rebuilding even when the pose version is the same, so the flag is
    // tested before the version.
    if (r.shapeDirty) {
        r.shapeDirty = false;
        std::erase(shapeDirty_, &collider);
    } else if (r.poseVersion == collider.transform->version()) {
        return;
    }
    Rebuild(index);
}

void PhysicsWorld::ShapeChanged(Collider& collider) {
    Record& r = records_[static_cast<size_t>(collider.record_)];
    // The flag keeps a collider from entering the list twice, however often its shape changes
    // between syncs.
    if (r.shapeDirty) return;
    r.shapeDirty = true;
    shapeDirty_.push_back(&collider);
}

// The reference points into records_, so adding or removing a collider can invalidate it. No sync
// happens here; the shape is as of the last rebuild.
const WorldShape& PhysicsWorld::ShapeOf(const Collider& collider) const {
    return records_[static_cast<size_t>(collider.record_)].shape;
}

// ---------------------------------------------------------------- queries

bool PhysicsWorld::Cast(const Vector3& origin, const Vector3& direction, float maxDistance, float radius,
                        int layerMask, bool hitTriggers, RaycastHit& hit) {
    hit = RaycastHit{};
    const float length = glm::length(direction);
    // Written as negated comparisons so that NaN is refused too, along with a direction too short
    // to normalise and negative distances or radii.
    if (!(length > 1e-7f) || !(maxDistance >= 0) || !(radius >= 0)) return false;
    EnsureSynced();
    const Vector3 dir = direction / length;
    bool found = false;
    // The returned value is the range still worth searching. After a hit at 8 later shapes are
    // tested only up to 8, so one at 5 replaces it and the nearest remains. The clamp turns an
    // infinite distance into a finite one.
    tree_.Cast(origin, dir, std::min(maxDistance, 1e30f), radius, [&](uint32_t index, float maxT) {
        const Record& r = records_[index];
        const Collider& c = *r.collider;
        // Triggers first: a walker stands inside the level's wide trigger volumes, which every
        // cast from it meets. The layer, in another object, waits until the shape is hit.
        if (c.isTrigger && !hitTriggers) return maxT;
        auto h = ShapeCast(r.shape, origin, dir, maxT, radius);
        if (!h || !LayerMask::Contains(layerMask, c.layer())) return maxT;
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
    // Results are appended to out, which is not cleared. Colliders under the mover are left out so
    // that it does not block itself.
    EnsureSynced();
    tree_.Query(box, [&](uint32_t index) {
        Collider* c = records_[index].collider;
        if (!c->isTrigger && !c->transform->IsChildOf(mover)) out.push_back(c);
        return true;
    });
}

void PhysicsWorld::CollidersOf(const Body& constBody, std::vector<Collider*>& out, bool solidOnly) {
    auto& body = const_cast<Body&>(constBody);  // only its cache changes
    // The hierarchy is walked only when the layout key has changed. The list holds triggers as
    // well, and solidOnly filters on the way out, so one cache serves both kinds of call.
    if (body.carriedKey_ != LayoutKey()) {
        body.carried_.clear();
        std::vector<const GameObject*> stack{body.gameObject};
        while (!stack.empty()) {
            const GameObject* object = stack.back();
            stack.pop_back();
            for (Collider* c : object->GetComponents<Collider>())
                if (c->world_ == this) body.carried_.push_back(c);
            const auto& children = object->transform->children();
            // A child with its own body is skipped with its whole subtree, as those colliders
            // belong to that body. Pushing in reverse makes the stack yield children in their own
            // order.
            for (auto it = children.rbegin(); it != children.rend(); ++it)
                if (!(*it)->gameObject->GetComponent<Body>()) stack.push_back((*it)->gameObject);
        }
        body.carriedKey_ = LayoutKey();
    }
    for (Collider* c : body.carried_)
        if (!solidOnly || !c->isTrigger) out.push_back(c);
}

// ---------------------------------------------------------------- navigation

namespace {
constexpr float kStepHeight = 0.3f;  // what an agent steps over: floors, kerbs

// Positive when o, a, b turn counter-clockwise, zero when they are in line: (0, 0), (1, 0), (1, 1)
// gives 1. The y here is the world's z.
float Cross(const Vector2& o, const Vector2& a, const Vector2& b) {
    return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
}

// Convex hull (monotone chain), counter-clockwise.
std::vector<Vector2> Hull(std::vector<Vector2> points) {
    std::sort(points.begin(), points.end(), [](const Vector2& a, const Vector2& b) { return a.x < b.x || (a.x == b.x && a.y < b.y); });
    if (points.size() < 3) return points;
    // The lower chain is built left to right, then the upper one back again. Popping on zero as
    // well drops points in line and repeats, such as an upright box's eight corners falling on
    // four places.
    std::vector<Vector2> hull(2 * points.size());
    size_t k = 0;
    for (size_t i = 0; i < points.size(); ++i) {
        while (k >= 2 && Cross(hull[k - 2], hull[k - 1], points[i]) <= 0) --k;
        hull[k++] = points[i];
    }
    // The bound stops the upper chain from popping points of the finished lower one.
    for (size_t i = points.size() - 1, lower = k + 1; i-- > 0;) {
        while (k >= lower && Cross(hull[k - 2], hull[k - 1], points[i]) <= 0) --k;
        hull[k++] = points[i];
    }
    // The upper chain ends on the starting point again, so that last copy is dropped.
    hull.resize(k - 1);
    return hull;
}

// The shape seen from above: a box's corners, or squares around a segment's ends (a little
// more than the round shape, never less).
std::vector<Vector2> Footprint(const WorldShape& s) {
    std::vector<Vector2> points;
    if (s.isBox) {
        for (int i = 0; i < 8; ++i) {
            Vector3 p = s.center;
            // Each bit of i picks the side along one axis: i = 5, binary 101, takes the plus side
            // of axes 0 and 2 and the minus side of axis 1.
            for (int axis = 0; axis < 3; ++axis) p += s.axes[axis] * (s.half[axis] * ((i >> axis) & 1 ? 1.0f : -1.0f));
            points.push_back({p.x, p.z});
        }
    } else {
        for (const Vector3& end : {s.a, s.b})
            for (float dx : {-s.radius, s.radius})
                for (float dz : {-s.radius, s.radius}) points.push_back({end.x + dx, end.z + dz});
    }
    return Hull(std::move(points));
}
}  // namespace

NavGrid& PhysicsWorld::NavFor(float radius, float height, float floorY) {
    EnsureSynced();
    NavEntry* entry = nullptr;
    // Radius and height must match exactly, but floors less than 0.05 apart share a grid, so small
    // changes in an agent's height do not bake a new one.
    for (NavEntry& e : navGrids_)
        if (e.radius == radius && e.height == height && std::fabs(e.floorY - floorY) < 0.05f) entry = &e;
    if (!entry) entry = &navGrids_.emplace_back(NavEntry{radius, height, floorY, 0, std::make_unique<NavGrid>()});
    Aabb area;
    bool any = false;
    std::vector<NavGrid::Obstacle> obstacles;
    // This must come before the version test, because Classify can raise staticVersion_ when a
    // body was added or removed above a collider.
    for (Record& r : records_)
        if (r.layoutKey != LayoutKey()) Classify(r);
    if (entry->version == staticVersion_) return *entry->grid;
    for (const Record& r : records_) {
        if (!r.isStatic) continue;
        const Aabb b = r.shape.Bounds();
        // The area grows by each static collider, including those skipped as obstacles below, so a
        // floor still extends the grid.
        area = any ? Aabb::Union(area, b) : b;
        any = true;
        // Only what reaches into the agent's height range blocks. With floorY 0 and height 2, a
        // kerb with its top at 0.3 and a beam with its underside at 2 are passed over, while a
        // crate 1 high is kept.
        if (b.max.y <= floorY + kStepHeight || b.min.y >= floorY + height) continue;
        obstacles.push_back({Footprint(r.shape)});
    }
    entry->grid->Bake(any ? Vector4(area.min.x, area.min.z, area.max.x, area.max.z) : Vector4(0), obstacles, radius);
    entry->version = staticVersion_;
    return *entry->grid;
}

// ---------------------------------------------------------------- steps

void PhysicsWorld::FixedStep(float step) {
    // The new number makes last step's moverStep marks stale without clearing them. Pairs are
    // sought after the bodies have stepped, and trigger events go out before contact events.
    ++step_;
    SyncTransforms();
    for (size_t i = 0; i < bodies_.size(); ++i) bodies_[i]->Step(*this, step);
    FindTriggerPairs();
    triggerEvents_.Deliver();
    events_.Deliver();
}

void PhysicsWorld::FindTriggerPairs() {
    std::vector<Collider*>& movers = moverScratch_;
    movers.clear();
    auto mark = [&](Collider* c) {
        Record& r = records_[static_cast<size_t>(c->record_)];
        // A collider can be met both as a controller and as part of a body; the mark admits it
        // once.
        if (r.moverStep == step_) return;
        r.moverStep = step_;
        movers.push_back(c);
    };
    for (CharacterController* c : controllers_) mark(c);
    std::vector<Collider*>& carried = carriedScratch_;
    for (Body* b : bodies_) {
        carried.clear();
        CollidersOf(*b, carried, false);
        for (Collider* c : carried) mark(c);
    }
    // Only movers search the tree, so two triggers that are both at rest and bodiless are not
    // paired.
    for (Collider* m : movers) {
        const Record& rm = records_[static_cast<size_t>(m->record_)];
        tree_.Query(rm.shape.Bounds(), [&](uint32_t index) {
            const Record& ro = records_[index];
            Collider* o = ro.collider;
            if (o == m || (!m->isTrigger && !o->isTrigger)) return true;
            // Two movers find each other twice; the one with the lower slot keeps the pair.
            if (ro.moverStep == step_ && o->InstanceSlot() < m->InstanceSlot()) return true;
            if (!ShapesOverlap(rm.shape, ro.shape) || MoveTogether(*m, *o)) return true;
            // When both are triggers, the lower slot takes the trigger's role, so the pair is
            // named the same way whichever mover found it.
            Collider* trigger = m->isTrigger && (!o->isTrigger || m->InstanceSlot() < o->InstanceSlot()) ? m : o;
            pairScratch_.push_back(TriggerPairs::Make(*trigger, trigger == m ? *o : *m));
            return true;
        });
    }
    triggers_.Step(pairScratch_, triggerEvents_);
}

void PhysicsWorld::AfterSequences(float delta) {
    // The size is read anew on each turn, so an agent added by another's step is reached in the
    // same pass.
    for (size_t i = 0; i < agents_.size(); ++i)
        if (agents_[i]->isActiveAndEnabled()) agents_[i]->Step(delta);
}

}  // namespace engine
