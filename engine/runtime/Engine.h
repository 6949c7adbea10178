#pragma once
// The engine: owns the scenes and their objects, and runs one frame per Tick:
//   1 scene change   2 input, host callbacks   3 Start   4 fixed steps (FixedUpdate, physics, contacts)
//   5 timers, Update   6 timed sequences   7 LateUpdate   8 deferred destroys, frame count.
// One engine is current at a time; the static facades (Time, Input, SceneManager...) reach it.
#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/runtime/EngineSystem.h"
#include "engine/runtime/Scene.h"
#include "engine/runtime/SequenceScheduler.h"
#include "engine/runtime/TimerQueue.h"

namespace engine {

class Engine {
public:
    Engine();
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    static Engine& Current();
    static bool HasCurrent();
    // Static state kept outside the engine (screen, cursor, listener...) registers its reset here;
    // every new engine runs them all, so a run or a test starts clean.
    static bool AddStaticReset(void (*reset)());
    // Runs right after the frame's input is taken in (the UI's pointer path registers here, so
    // the runtime needs no knowledge of the UI).
    static bool AddInputStep(void (*step)(Engine&));

    void Tick(double realSeconds);

    // --- scenes ---
    BuildList buildList;
    void SetSceneSource(std::unique_ptr<SceneSource> source) { source_ = std::move(source); }
    SceneSource* sceneSource() const { return source_.get(); }
    // The least number of frames an asynchronous load takes (0: as fast as it can).
    int minLoadFrames = 1;
    void LoadScene(int buildIndex);
    std::shared_ptr<AsyncOperation> LoadSceneAsync(int buildIndex);
    Scene& activeScene() { return *active_; }
    Scene& persistentScene() { return *persistent_; }
    int AddSceneLoadedListener(std::function<void(Scene&)> listener);
    void RemoveSceneLoadedListener(int id);
    // Loads a scene at once, outside the frame, as the first scene of a run. False if refused.
    bool LoadFirstScene(int buildIndex, std::string* error = nullptr);
    bool loadPending() const { return !loads_.empty(); }

    // --- objects ---
    GameObject* CreateObject(const std::string& name);
    void DestroyDeferred(GameObject& object);
    void DestroyDeferred(Component& component);
    void DestroyNow(GameObject& object);
    void DestroyNow(Component& component);
    void MakePersistent(GameObject& object);
    void SetObjectActive(GameObject& object, bool active);
    void SetBehaviourEnabled(Behaviour& behaviour, bool enabled);
    void HierarchyChanged(GameObject& object);
    void ComponentAttached(Component& component);
    // Changes whenever an object or component joins or leaves, or an object changes parent or
    // scene; unique across engines, so a cache of what the hierarchy holds can tell it is current.
    uint64_t structureVersion() const { return structureVersion_; }
    // Every live object of the persistent set and the active scene, in scene order.
    template <class F>
    void ForEachObject(F&& visit) const;
    std::vector<GameObject*> AllObjects() const;

    // --- frame parts ---
    InputState input;
    InputFeed feed;
    SequenceScheduler sequences;
    TimerQueue timers;

    template <class T>
    T& System() {
        auto it = systemIndex_.find(typeid(T));
        if (it != systemIndex_.end()) return *static_cast<T*>(it->second);
        auto owned = std::make_unique<T>();
        T& ref = *owned;
        systemIndex_[typeid(T)] = owned.get();
        systems_.push_back(std::move(owned));
        return ref;
    }

private:
    // Components of one hook kind, in scene order. Additions wait in `pending` until the next
    // pass begins, so objects added during a pass first act in the next frame.
    struct CallList {
        std::vector<Component*> items;
        std::vector<Component*> pending;
        void BeginPass();
        void Compact();
    };
    struct PendingLoad {
        int buildIndex = -1;
        bool async = false;
        int frames = 0;
        float built = 0.0f;
        std::unique_ptr<SceneBuild> build;
        std::unique_ptr<Scene> staging;
        std::shared_ptr<AsyncOperation> operation;
    };

    // By index: a system may be created while the systems run (a component's first use of it).
    template <class F>
    void ForEachSystem(F&& call) {
        for (size_t i = 0; i < systems_.size(); ++i) call(*systems_[i]);
    }
    void RunStarts();
    void CallStart(Component& c);
    void RunFixedSteps();
    void FinishFrame();
    void StepLoad();
    bool StepOne(PendingLoad& load);
    PendingLoad* BeginLoad(int buildIndex, bool async, std::string* error);
    bool BuildStep(PendingLoad& load);
    void ActivateLoaded(PendingLoad& load);
    // A refused load logs why; one that lost to another load goes quietly.
    void AbandonLoad(PendingLoad& load, const std::string& error, bool refused);
    void Awaken(GameObject& object);
    // Calls enter(object, parent or null) top down and leave(object) once its children are done;
    // enter returns whether to go into the object's children.
    template <class Enter, class Leave>
    static void WalkTree(GameObject& top, Enter&& enter, Leave&& leave);
    void RefreshActive(GameObject& object, bool parentActive);
    void RefreshRunnable(Component& c);
    void DisableComponent(Component& c);
    void TearDown(GameObject& object);
    void MoveToScene(GameObject& object, Scene& scene);
    Scene& CreationScene() { return building_ ? *building_->staging : *active_; }

    std::unique_ptr<Scene> active_;
    std::unique_ptr<Scene> persistent_;
    std::unique_ptr<SceneSource> source_;
    // Every load asked for and not yet done, in the order asked. Each builds in its own time;
    // the first one ready changes the scene and the others are abandoned.
    std::vector<std::unique_ptr<PendingLoad>> loads_;
    PendingLoad* building_ = nullptr;
    std::string lastLoadError_;
    std::vector<std::pair<int, std::function<void(Scene&)>>> sceneLoaded_;
    int nextListenerId_ = 1;

    CallList update_, fixedUpdate_, lateUpdate_;
    std::vector<Ref<Component>> startQueue_;
    std::vector<Ref<GameObject>> destroyObjects_;
    std::vector<Ref<Component>> destroyComponents_;
    std::vector<std::unique_ptr<GameObject>> deadObjects_;
    std::vector<std::unique_ptr<Component>> deadComponents_;
    bool listsDirty_ = false;
    bool scenesDirty_ = false;
    uint64_t nextObjectSequence_ = 1;
    uint64_t structureVersion_ = 0;
    void StructureChanged();
    double fixedAccumulator_ = 0.0;

    std::vector<std::unique_ptr<EngineSystem>> systems_;
    std::unordered_map<std::type_index, EngineSystem*> systemIndex_;
};

template <class F>
void Engine::ForEachObject(F&& visit) const {
    for (const Scene* scene : {persistent_.get(), active_.get()})
        for (const auto& o : scene->objects_)
            if (o && !o->IsDestroyed()) visit(*o);
}

template <class T>
T* FindObjectOfType() {
    T* found = nullptr;
    Engine::Current().ForEachObject([&](GameObject& o) {
        if (!found && o.activeInHierarchy()) found = o.GetComponent<T>();
    });
    return found;
}

template <class T>
std::vector<T*> FindObjectsOfType() {
    std::vector<T*> found;
    Engine::Current().ForEachObject([&](GameObject& o) {
        if (o.activeInHierarchy())
            for (T* t : o.GetComponents<T>()) found.push_back(t);
    });
    return found;
}

// Scene loading as the game calls it.
class SceneManager {
public:
    static void LoadScene(int buildIndex) { Engine::Current().LoadScene(buildIndex); }
    static void LoadScene(const std::string& name);
    static std::shared_ptr<AsyncOperation> LoadSceneAsync(int buildIndex) {
        return Engine::Current().LoadSceneAsync(buildIndex);
    }
    static std::shared_ptr<AsyncOperation> LoadSceneAsync(const std::string& name);
    static Scene& GetActiveScene() { return Engine::Current().activeScene(); }
    static int sceneCountInBuildSettings() { return static_cast<int>(Engine::Current().buildList.scenes.size()); }
};

}  // namespace engine
