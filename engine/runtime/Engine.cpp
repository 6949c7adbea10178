/*
 * Runs the game: keeps the scenes and their objects, calls the components' lifecycle methods and
 * loads scenes. Tick is one frame, from a due scene change through input, starts, fixed steps,
 * updates and sequences to the deferred destruction in FinishFrame. Flags on each component
 * (`awoken_`, `onEnableCalled_`, `started_`, `runnable_`) record how far it has come and decide
 * which calls it gets. The call lists hold plain pointers, so components are marked destroyed
 * first and freed only after Compact has dropped them. A loading scene is built staged, where
 * nothing wakes, until ActivateLoaded puts it in place.
 */
#include "engine/runtime/Engine.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/runtime/Application.h"
#include "engine/runtime/HostActivity.h"
#include "engine/runtime/Time.h"

namespace engine {

namespace {
Engine* g_current = nullptr;
std::vector<Engine*> g_stack;
// Shared by all engines, so a version is not given out twice and a cache keyed by it stays right
// when the current engine changes.
uint64_t g_structureVersions = 0;
}  // namespace

void Engine::StructureChanged() { structureVersion_ = ++g_structureVersions; }

// Needs a current engine; HasCurrent tells whether there is one.
Engine& Engine::Current() { return *g_current; }
bool Engine::HasCurrent() { return g_current != nullptr; }

namespace {
// A static inside a function exists from its first use, so other files can register during static
// initialisation, whose order across files is not fixed.
std::vector<void (*)()>& StaticResets() {
    static std::vector<void (*)()> resets;
    return resets;
}
std::vector<void (*)(Engine&)>& InputSteps() {
    static std::vector<void (*)(Engine&)> steps;
    return steps;
}
}  // namespace

// The result lets a call serve as the initialiser of a static variable.
bool Engine::AddInputStep(void (*step)(Engine&)) {
    InputSteps().push_back(step);
    return true;
}

bool Engine::AddStaticReset(void (*reset)()) {
    StaticResets().push_back(reset);
    return true;
}

// Engines nest: the former current one is stacked and comes back when this one ends. The
// registered resets run last, when this engine is current and has both its scenes.
Engine::Engine() {
    g_stack.push_back(g_current);
    g_current = this;
    Time::Reset();
    Application::Reset();
    Debug::logEnabled = true;
    active_ = std::make_unique<Scene>();
    active_->name = "Untitled";
    persistent_ = std::make_unique<Scene>();
    persistent_->name = "DontDestroyOnLoad";
    StructureChanged();
    for (auto reset : StaticResets()) reset();
}

// Engines must end in the reverse order of their creation, since the top of the stack is taken as
// the one to return to. This engine is current during its own teardown, so code reached from there
// finds it through Current.
Engine::~Engine() {
    g_current = this;
    sequences.Clear();
    timers.Clear();
    loads_.clear();
    active_.reset();
    persistent_.reset();
    deadComponents_.clear();
    deadObjects_.clear();
    systems_.clear();
    g_current = g_stack.back();
    g_stack.pop_back();
}

// ---------------------------------------------------------------- frame

void Engine::Tick(double realSeconds) {
    g_current = this;
    sequences.insideFrame = true;
    // With a `timeScale` of 0.5, a real frame of 0.02 s gives a `deltaTime` of 0.01 and an
    // `unscaledDeltaTime` of 0.02.
    const double scaled = realSeconds * Time::timeScale;
    Time::unscaledDeltaTime = static_cast<float>(realSeconds);
    Time::deltaTime = static_cast<float>(scaled);
    // The totals are summed as doubles and copied to floats, so float rounding does not build up
    // over a long run.
    Time::timeAsDouble += scaled;
    Time::unscaledTimeAsDouble += realSeconds;
    Time::time = static_cast<float>(Time::timeAsDouble);
    Time::unscaledTime = static_cast<float>(Time::unscaledTimeAsDouble);

    // First, so that a scene switched in here gets its input, starts and updates in this same
    // frame.
    StepLoad();
    input.BeginFrame(feed);
    for (auto step : InputSteps()) step(*this);
    HostActivity::DeliverPosted();
    ForEachSystem([&](EngineSystem& s) { s.FrameBegin(static_cast<float>(realSeconds)); });
    RunStarts();
    RunFixedSteps();
    // The fixed steps leave `deltaTime` at their own length, and their callbacks may have changed
    // `timeScale`, so it is worked out again.
    Time::deltaTime = static_cast<float>(realSeconds * Time::timeScale);

    timers.RunDue();
    // Components attached during the pass land in `pending` and join at the next BeginPass, so the
    // list does not grow under the loop.
    update_.BeginPass();
    for (size_t i = 0, n = update_.items.size(); i < n; ++i) {
        Component* c = update_.items[i];
        // Components sit apart in memory; fetching a few ahead hides the miss on each.
        if (i + 8 < n) __builtin_prefetch(update_.items[i + 8]);
        if (!c->runnable_) continue;
        // A component enabled since RunStarts gets its Start here, just before its first Update.
        // Start may switch it off, hence the second test. An object waiting for destruction starts
        // nothing new, though its started components still update this frame.
        if (!c->started_) {
            if (c->gameObject->pendingDestroy_) continue;
            CallStart(*c);
            if (!c->runnable_) continue;
        }
        c->Update();
    }

    sequences.RunDue();
    ForEachSystem([](EngineSystem& s) { s.AfterSequences(Time::deltaTime); });

    lateUpdate_.BeginPass();
    for (size_t i = 0, n = lateUpdate_.items.size(); i < n; ++i) {
        Component* c = lateUpdate_.items[i];
        // A component that has not started is skipped, not started, so LateUpdate cannot come
        // before Start.
        if (c->runnable_ && c->started_) c->LateUpdate();
    }
    FinishFrame();
    // Raised at the end, so all callbacks of a frame read the same number.
    Time::frameCount++;
    sequences.insideFrame = false;
}

void Engine::RunStarts() {
    if (startQueue_.empty()) return;
    // The queue is taken out first: a Start that enables other components fills a new one, and
    // those start in the Update pass or in the next frame.
    auto queue = std::move(startQueue_);
    startQueue_.clear();
    std::vector<Component*> due;
    for (auto& r : queue)
        if (Component* c = r.Get()) {
            // Cleared even if Start is then skipped, so that a component switched off meanwhile
            // can queue again when it is enabled.
            c->startQueued_ = false;
            due.push_back(c);
        }
    std::sort(due.begin(), due.end(), [](Component* a, Component* b) { return a->order_ < b->order_; });
    // An earlier Start may have disabled or destroyed a later component. Destroying only marks it,
    // so the pointers in `due` still hold.
    for (Component* c : due)
        if (c->runnable_ && !c->started_ && !c->gameObject->pendingDestroy_) CallStart(*c);
}

void Engine::CallStart(Component& c) {
    // Set before the call, so a Start that switches its own component off and on does not queue a
    // second one.
    c.started_ = true;
    c.Start();
}

// Time left over carries into the next frame: with a 0.02 s step, a 0.05 s frame runs two steps
// and keeps 0.01. While time stands still no step runs and the remainder is kept. The step must be
// above zero for the loop to end.
void Engine::RunFixedSteps() {
    if (Time::timeScale <= 0.0f) return;
    fixedAccumulator_ += Time::deltaTime;
    const double step = Time::fixedDeltaTime;
    // The small tolerance lets a step run when rounding leaves the sum a hair short of it.
    while (fixedAccumulator_ + 1e-9 >= step) {
        fixedAccumulator_ -= step;
        Time::inFixedTimeStep = true;
        Time::deltaTime = static_cast<float>(step);
        fixedUpdate_.BeginPass();
        for (size_t i = 0, n = fixedUpdate_.items.size(); i < n; ++i) {
            Component* c = fixedUpdate_.items[i];
            if (c->runnable_ && c->started_) c->FixedUpdate();
        }
        ForEachSystem([&](EngineSystem& s) { s.FixedStep(static_cast<float>(step)); });
        Time::inFixedTimeStep = false;
    }
}

void Engine::FinishFrame() {
    // The lists are taken out before the callbacks run. An object that an OnDestroy asks to
    // destroy waits for the next frame, but a component asked for during the object loop still
    // goes in this one.
    auto objects = std::move(destroyObjects_);
    destroyObjects_.clear();
    for (auto& r : objects)
        if (GameObject* o = r.Get()) DestroyNow(*o);
    auto components = std::move(destroyComponents_);
    destroyComponents_.clear();
    for (auto& r : components)
        if (Component* c = r.Get()) DestroyNow(*c);
    // The dead are still in memory here; they are freed at the end of this method.
    ForEachSystem([](EngineSystem& s) { s.FrameEnd(); });

    if (listsDirty_) {
        // Must come before the freeing below, since Compact reads each component's flag.
        update_.Compact();
        fixedUpdate_.Compact();
        lateUpdate_.Compact();
        listsDirty_ = false;
    }
    if (scenesDirty_) {
        StructureChanged();
        for (Scene* scene : {persistent_.get(), active_.get()}) {
            auto& list = scene->objects_;
            for (auto& o : list) {
                // MoveToScene leaves an empty entry behind where it took an object out.
                if (!o) continue;
                if (o->IsDestroyed()) {
                    deadObjects_.push_back(std::move(o));
                    continue;
                }
                auto& comps = o->components_;
                for (auto& c : comps)
                    if (c->IsDestroyed()) deadComponents_.push_back(std::move(c));
                std::erase(comps, nullptr);
            }
            std::erase(list, nullptr);
        }
        scenesDirty_ = false;
    }
    // Components go before objects, so one destroyed on its own does not outlive the object it
    // points to.
    deadComponents_.clear();
    deadObjects_.clear();
}

void Engine::CallList::BeginPass() {
    if (pending.empty()) return;
    auto byOrder = [](Component* a, Component* b) { return a->order_ < b->order_; };
    std::sort(pending.begin(), pending.end(), byOrder);
    size_t middle = items.size();
    items.insert(items.end(), pending.begin(), pending.end());
    pending.clear();
    // Both halves are sorted, so the merge is needed only when they overlap. Orders 0, 5 with a
    // new 3 merge to 0, 3, 5; a new 7 just stays at the end. On equal orders the older component
    // keeps its place in front.
    if (middle > 0 && items[middle - 1]->order_ > items[middle]->order_)
        std::inplace_merge(items.begin(), items.begin() + static_cast<long>(middle), items.end(), byOrder);
}

void Engine::CallList::Compact() {
    std::erase_if(items, [](Component* c) { return c->IsDestroyed(); });
    std::erase_if(pending, [](Component* c) { return c->IsDestroyed(); });
}

// ---------------------------------------------------------------- objects

GameObject* Engine::CreateObject(const std::string& name) {
    auto owned = std::make_unique<GameObject>();
    GameObject* o = owned.get();
    o->name = name;
    // Rises with each creation; MakePersistent sorts by it.
    o->sequence_ = nextObjectSequence_++;
    Scene& scene = CreationScene();
    o->scene_ = &scene;
    o->activeInHierarchy_ = true;
    scene.objects_.push_back(std::move(owned));
    StructureChanged();
    // Comes after the scene is set and the object stored, because ComponentAttached reads the
    // object's scene.
    o->AddComponent<Transform>();
    return o;
}

void Engine::ComponentAttached(Component& c) {
    StructureChanged();
    const HookSet& hooks = c.Type().hooks;
    // Listed at once, even when the object is staged or inactive; `runnable_` keeps the component
    // from being called until it has woken and been enabled.
    if (hooks.update) update_.pending.push_back(&c);
    if (hooks.fixedUpdate) fixedUpdate_.pending.push_back(&c);
    if (hooks.lateUpdate) lateUpdate_.pending.push_back(&c);
    GameObject& o = *c.gameObject;
    // In these cases Awaken does the waking later, when the scene is activated or the object
    // becomes active.
    if (o.scene_->staged_ || !o.activeInHierarchy_) return;
    c.awoken_ = true;
    c.Awake();
    // Awake may have destroyed the component, switched it or its object off, or switched the
    // object off and on, which has already called OnEnable.
    if (c.IsDestroyed() || !o.activeInHierarchy_ || !c.IsEnabled() || c.onEnableCalled_) return;
    c.onEnableCalled_ = true;
    RefreshRunnable(c);
    c.OnEnable();
    if (!c.started_ && !c.startQueued_) {
        c.startQueued_ = true;
        startQueue_.emplace_back(&c);
    }
}

void Engine::RefreshRunnable(Component& c) {
    // Folds the conditions into one flag, so a pass tests a single bool. Code that changes one of
    // them has to bring the flag up to date.
    c.runnable_ = !c.IsDestroyed() && c.awoken_ && c.onEnableCalled_ && c.gameObject->activeInHierarchy_;
}

void Engine::Awaken(GameObject& o) {
    // By index, because Awake and OnEnable may add components and move the vector. Each component
    // is woken and enabled before the next one wakes.
    for (size_t i = 0; i < o.components_.size(); ++i) {
        Component* c = o.components_[i].get();
        if (c->IsDestroyed() || !o.activeInHierarchy_) continue;
        if (!c->awoken_) {
            c->awoken_ = true;
            c->Awake();
        }
        if (c->IsDestroyed() || !o.activeInHierarchy_ || !c->IsEnabled() || c->onEnableCalled_) continue;
        c->onEnableCalled_ = true;
        RefreshRunnable(*c);
        c->OnEnable();
        if (!c->started_ && !c->startQueued_) {
            c->startQueued_ = true;
            startQueue_.emplace_back(c);
        }
    }
}

void Engine::DisableComponent(Component& c) {
    // OnDisable answers an earlier OnEnable, so a component that was never enabled does not get
    // it.
    if (c.onEnableCalled_) {
        c.onEnableCalled_ = false;
        c.runnable_ = false;
        c.OnDisable();
    }
    c.runnable_ = false;
    // Deactivating or destroying ends a behaviour's sequences; SetBehaviourEnabled, which does not
    // come through here, leaves them.
    if (auto* b = dynamic_cast<Behaviour*>(&c)) sequences.StopAll(*b);
}

// Depth first over a copy of each object's children, without recursion: hierarchies may be deep.
template <class Enter, class Leave>
void Engine::WalkTree(GameObject& top, Enter&& enter, Leave&& leave) {
    struct Level {
        GameObject* object;
        std::vector<Transform*> children;
        size_t next = 0;
    };
    std::vector<Level> stack;
    // When `enter` returns false, the subtree and its `leave` are skipped. The children are copied
    // after `enter`, so changes it makes to them are walked too.
    if (enter(top, nullptr)) stack.push_back({&top, top.transform->children()});
    while (!stack.empty()) {
        Level& level = stack.back();
        if (level.next == level.children.size()) {
            GameObject* done = level.object;
            stack.pop_back();
            leave(*done);
            continue;
        }
        // Taken out before the push below, which may move the stack and leave `level` dangling.
        GameObject* parent = level.object;
        GameObject& child = *level.children[level.next++]->gameObject;
        if (enter(child, parent)) stack.push_back({&child, child.transform->children()});
    }
}

void Engine::RefreshActive(GameObject& top, bool parentActive) {
    auto enter = [&](GameObject& o, GameObject* parent) {
        // The parent's flag is read afresh for each child, since a callback in Awaken may have
        // switched the parent off again.
        bool now = (parent ? parent->activeInHierarchy_ : parentActive) && o.activeSelf_;
        // What lies below depends on this flag alone from above, so an unchanged object ends its
        // branch. One switched off itself stays off when its parent comes on.
        if (now == o.activeInHierarchy_) return false;
        o.activeInHierarchy_ = now;
        // In a staged scene only the flag changes; the callbacks wait for ActivateLoaded.
        if (!o.scene_->staged_) {
            if (now) {
                Awaken(o);
            } else {
                for (size_t i = 0; i < o.components_.size(); ++i)
                    if (!o.components_[i]->IsDestroyed()) DisableComponent(*o.components_[i]);
            }
        }
        return true;
    };
    WalkTree(top, enter, [](GameObject&) {});
}

void Engine::SetObjectActive(GameObject& o, bool active) {
    if (o.activeSelf_ == active || o.IsDestroyed()) return;
    // Kept even under an inactive parent: RefreshActive then finds no change, and the flag counts
    // once the parent becomes active.
    o.activeSelf_ = active;
    Transform* parent = o.transform->parent();
    RefreshActive(o, parent ? parent->gameObject->activeInHierarchy_ : true);
}

void Engine::SetBehaviourEnabled(Behaviour& b, bool on) {
    b.enabled.value_ = on;
    // Before waking or under an inactive object only the value is stored; the callbacks follow
    // when Awaken reaches the component.
    if (b.IsDestroyed() || !b.awoken_ || !b.gameObject->activeInHierarchy_) return;
    if (on && !b.onEnableCalled_) {
        b.onEnableCalled_ = true;
        RefreshRunnable(b);
        b.OnEnable();
        sequences.Release(b);
        if (!b.started_ && !b.startQueued_) {
            b.startQueued_ = true;
            startQueue_.emplace_back(&b);
        }
    } else if (!on && b.onEnableCalled_) {
        b.onEnableCalled_ = false;
        b.runnable_ = false;
        b.OnDisable();
    }
}

void Engine::HierarchyChanged(GameObject& o) {
    StructureChanged();
    Transform* parent = o.transform->parent();
    // An object joins its new parent's scene before its activity is refreshed, because
    // RefreshActive looks at whether that scene is staged.
    if (parent && parent->gameObject->scene_ != o.scene_) MoveToScene(o, *parent->gameObject->scene_);
    RefreshActive(o, parent ? parent->gameObject->activeInHierarchy_ : true);
}

void Engine::MoveToScene(GameObject& top, Scene& scene) {
    StructureChanged();
    auto enter = [&](GameObject& o, GameObject*) {
        Scene* from = o.scene_;
        if (from == &scene) return false;
        // Ownership moves with the pointer and leaves an empty entry, so loops over a scene's
        // objects must expect null until FinishFrame sweeps it.
        for (auto& owned : from->objects_) {
            if (owned.get() == &o) {
                scene.objects_.push_back(std::move(owned));
                break;
            }
        }
        o.scene_ = &scene;
        scenesDirty_ = true;
        return true;
    };
    WalkTree(top, enter, [](GameObject&) {});
}

void Engine::MakePersistent(GameObject& o) {
    // The whole tree moves, so parent and child stay in one scene. Nothing happens while the scene
    // is still staged.
    GameObject& root = *o.transform->root()->gameObject;
    if (root.scene_->staged_) return;
    MoveToScene(root, *persistent_);
    // Keep the persistent set in scene order.
    std::erase(persistent_->objects_, nullptr);
    // The empty entries had to go first, as the comparison reads from each one.
    std::stable_sort(persistent_->objects_.begin(), persistent_->objects_.end(),
                     [](const auto& a, const auto& b) { return a->sequence_ < b->sequence_; });
}

void Engine::DestroyDeferred(GameObject& o) {
    if (o.pendingDestroy_ || o.IsDestroyed()) return;
    // Keeps a second request out of the list. The object stays active until FinishFrame.
    o.pendingDestroy_ = true;
    destroyObjects_.emplace_back(&o);
}

void Engine::DestroyDeferred(Component& c) {
    // A component may be listed twice; DestroyNow does nothing for one already destroyed.
    if (!c.IsDestroyed()) destroyComponents_.emplace_back(&c);
}

void Engine::TearDown(GameObject& top) {
    auto enter = [&](GameObject& o, GameObject*) {
        if (o.IsDestroyed()) return false;
        o.pendingDestroy_ = true;
        // All components are disabled before the first OnDestroy, and OnDestroy goes only to those
        // that woke. Parents get these calls before their children, but an object is marked
        // destroyed only after its children are.
        for (auto& c : o.components_)
            if (!c->IsDestroyed()) DisableComponent(*c);
        for (auto& c : o.components_) {
            if (c->IsDestroyed()) continue;
            if (c->awoken_) c->OnDestroy();
            c->MarkDestroyed();
        }
        return true;
    };
    WalkTree(top, enter, [&](GameObject& o) {
        o.MarkDestroyed();
        listsDirty_ = scenesDirty_ = true;
    });
    StructureChanged();
}

void Engine::DestroyNow(GameObject& o) {
    if (o.IsDestroyed()) return;
    Transform* parent = o.transform->parent();
    TearDown(o);
    // Only the top is unlinked, and after the callbacks, which therefore still see the tree whole.
    if (parent) std::erase(parent->children_, o.transform);
}

void Engine::DestroyNow(Component& c) {
    if (c.IsDestroyed()) return;
    if (&c == c.gameObject->transform) {
        Debug::LogError("Destroying the Transform of " + c.gameObject->name + " is not allowed; destroy the object");
        return;
    }
    DisableComponent(c);
    if (c.awoken_) c.OnDestroy();
    c.MarkDestroyed();
    StructureChanged();
    // The component stays in memory, marked, until FinishFrame sweeps it out.
    listsDirty_ = scenesDirty_ = true;
}

std::vector<GameObject*> Engine::AllObjects() const {
    std::vector<GameObject*> all;
    ForEachObject([&](GameObject& o) { all.push_back(&o); });
    return all;
}

// ---------------------------------------------------------------- scenes

int Engine::AddSceneLoadedListener(std::function<void(Scene&)> listener) {
    sceneLoaded_.emplace_back(nextListenerId_, std::move(listener));
    return nextListenerId_++;
}

void Engine::RemoveSceneLoadedListener(int id) {
    std::erase_if(sceneLoaded_, [id](const auto& p) { return p.first == id; });
}

// Only queues the load: the building and the switch happen in StepLoad at the next Tick, so the
// caller's scene lives on until then.
void Engine::LoadScene(int buildIndex) { BeginLoad(buildIndex, false, nullptr); }

// A refused request still returns an operation, already done and with its error set, so callers
// need not test for null.
std::shared_ptr<AsyncOperation> Engine::LoadSceneAsync(int buildIndex) {
    std::string error;
    PendingLoad* load = BeginLoad(buildIndex, true, &error);
    if (!load) {
        auto failed = std::make_shared<AsyncOperation>();
        failed->error = error;
        failed->isDone = true;
        return failed;
    }
    // Kept apart because a refused build frees the load, not the operation.
    auto op = load->operation;
    if (minLoadFrames <= 0) {
        // As fast as it can: the scene is built now and replaces this one at the next frame.
        while (!op->isDone && !BuildStep(*load)) {}
        if (op->error.empty()) {
            // Done here means built; the old scene stays open until StepLoad switches.
            op->progress = 1.0f;
            op->isDone = true;
        }
    }
    return op;
}

// A bad request is refused on its own; loads already under way go on untouched.
Engine::PendingLoad* Engine::BeginLoad(int buildIndex, bool async, std::string* error) {
    std::string why;
    if (buildIndex < 0 || buildIndex >= static_cast<int>(buildList.scenes.size()))
        why = "Scene with build index " + std::to_string(buildIndex) + " is not in the build list";
    else if (!source_)
        why = "No scene source to load scene " + std::to_string(buildIndex);
    if (!why.empty()) {
        Debug::LogError(why);
        if (error) *error = why;
        return nullptr;
    }
    auto load = std::make_unique<PendingLoad>();
    load->buildIndex = buildIndex;
    load->async = async;
    load->operation = std::make_shared<AsyncOperation>();
    load->staging = std::make_unique<Scene>();
    load->staging->staged_ = true;
    load->staging->buildIndex = buildIndex;
    load->staging->name = buildList.scenes[buildIndex].name;
    load->staging->path = buildList.scenes[buildIndex].file;
    load->build = source_->Open(buildIndex, buildList.scenes[buildIndex]);
    // The list holds pointers, so the returned address stays good as it grows, until the load is
    // abandoned or activated.
    loads_.push_back(std::move(load));
    return loads_.back().get();
}

// True when the build has ended, finished or refused (a refused load is abandoned here).
bool Engine::BuildStep(PendingLoad& load) {
    if (load.built >= 1.0f) return true;
    building_ = &load;
    // Without a build object the scene counts as finished at once.
    float done = load.build ? load.build->Step() : 1.0f;
    building_ = nullptr;
    if (load.build && !load.build->error.empty()) {
        // The load is freed by this call and must not be touched afterwards.
        AbandonLoad(load, load.build->error, true);
        return true;
    }
    load.built = std::clamp(done, 0.0f, 1.0f);
    return load.built >= 1.0f;
}

// One frame of one load; true when it is ready to replace the open scene. A refused load
// has been abandoned when this returns false with its operation done.
bool Engine::StepOne(PendingLoad& load) {
    auto op = load.operation;  // outlives a refused load
    if (!load.async) {
        // A plain load is built whole within this one frame, however many steps it takes.
        while (!BuildStep(load)) {}
        return op->error.empty();
    }
    if (op->isDone) return op->error.empty();  // built in the call that asked for it
    if (BuildStep(load) && !op->error.empty()) return false;
    load.frames++;
    if (load.built >= 1.0f && load.frames >= minLoadFrames) return true;
    // A scene that has loaded and waits out the frame minimum reads 0.9 on the last frame
    // before it is switched in, as a loading bar expects of a finished load.
    float framesPart = minLoadFrames > 1 ? std::min(1.0f, static_cast<float>(load.frames) / (minLoadFrames - 1)) : 1.0f;
    // With `minLoadFrames` 4 and the scene built at once, frames 1 to 3 read 0.3, 0.6 and 0.9, and
    // frame 4 switches it in.
    load.operation->progress = 0.9f * std::min(load.built, framesPart);
    return false;
}

void Engine::StepLoad() {
    // By index and by pointer: a refused load leaves the list while it is walked.
    std::vector<PendingLoad*> due;
    for (auto& load : loads_) due.push_back(load.get());
    for (PendingLoad* load : due) {
        if (StepOne(*load)) {
            ActivateLoaded(*load);
            // Activating one load abandons all others, so the remaining pointers in `due` are
            // dead. Of several ready loads the earliest requested wins.
            return;
        }
    }
}

// Builds and opens the scene within the call, without waiting for a Tick.
bool Engine::LoadFirstScene(int buildIndex, std::string* error) {
    std::string why;
    PendingLoad* load = BeginLoad(buildIndex, false, &why);
    if (!load) {
        if (error) *error = why;
        return false;
    }
    auto op = load->operation;
    while (!BuildStep(*load)) {}
    if (!op->error.empty()) {
        if (error) *error = op->error;
        return false;
    }
    ActivateLoaded(*load);
    return true;
}

void Engine::AbandonLoad(PendingLoad& abandoned, const std::string& error, bool refused) {
    auto at = std::find_if(loads_.begin(), loads_.end(), [&](const auto& l) { return l.get() == &abandoned; });
    // Held here until the method returns, which keeps `abandoned` alive, and `error` too when it
    // is the build's own string.
    std::unique_ptr<PendingLoad> load = std::move(*at);
    loads_.erase(at);
    // A load that was merely overtaken is not logged; its operation alone carries the reason.
    if (refused) {
        Debug::LogError(error);
        lastLoadError_ = error;
    }
    load->operation->error = error;
    load->operation->isDone = true;
    for (auto& o : load->staging->objects_) {
        if (!o) continue;
        // Staged components never woke, so they are marked without OnDisable or OnDestroy. The
        // mark is what makes Compact drop them.
        for (auto& c : o->components_) c->MarkDestroyed();
        o->MarkDestroyed();
        deadObjects_.push_back(std::move(o));
    }
    listsDirty_ = true;
    StructureChanged();
    // Free the abandoned objects only after the call lists have forgotten them.
    update_.Compact();
    fixedUpdate_.Compact();
    lateUpdate_.Compact();
    deadObjects_.clear();
}

void Engine::ActivateLoaded(PendingLoad& ready) {
    auto at = std::find_if(loads_.begin(), loads_.end(), [&](const auto& l) { return l.get() == &ready; });
    std::unique_ptr<PendingLoad> load = std::move(*at);
    loads_.erase(at);
    // The scene change ends the sequences that asked for the others: they did not load.
    while (!loads_.empty())
        AbandonLoad(*loads_.front(), "Scene " + std::to_string(loads_.front()->buildIndex) + " did not load: scene " +
                                         std::to_string(load->buildIndex) + " replaced the open scene first",
                    false);
    // The systems hear of the change while the old objects still exist.
    ForEachSystem([](EngineSystem& s) { s.SceneUnloading(); });
    for (auto& o : active_->objects_)
        if (o && !o->IsDestroyed()) DestroyNow(*o);
    for (auto& o : active_->objects_)
        if (o) deadObjects_.push_back(std::move(o));
    update_.Compact();
    fixedUpdate_.Compact();
    lateUpdate_.Compact();
    deadObjects_.clear();

    active_ = std::move(load->staging);
    // Before the waking, so that objects and components created by an Awake wake at once instead
    // of waiting as staged.
    active_->staged_ = false;
    StructureChanged();
    for (GameObject* o : active_->Objects())
        if (!o->IsDestroyed() && o->activeInHierarchy_) Awaken(*o);
    load->operation->progress = 1.0f;
    load->operation->isDone = true;
    // A copy, so a listener may add or remove listeners while they are being called.
    auto listeners = sceneLoaded_;
    for (auto& [id, listener] : listeners) listener(*active_);
}

void SceneManager::LoadScene(const std::string& name) {
    Engine& e = Engine::Current();
    int index = e.buildList.IndexOf(name);
    if (index < 0) {
        Debug::LogError("Scene '" + name + "' is not in the build list");
        return;
    }
    e.LoadScene(index);
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(const std::string& name) {
    Engine& e = Engine::Current();
    int index = e.buildList.IndexOf(name);
    if (index < 0) {
        // An unknown name gives the same kind of answer as a bad index: a finished operation with
        // its error set.
        auto failed = std::make_shared<AsyncOperation>();
        failed->error = "Scene '" + name + "' is not in the build list";
        failed->isDone = true;
        Debug::LogError(failed->error);
        return failed;
    }
    return e.LoadSceneAsync(index);
}

}  // namespace engine
