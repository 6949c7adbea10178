/*
 * Reacts to each scene load by deleting other objects with the same instanceName, and then its own
 * object if the active scene is not on the list. Start makes the object persistent and subscribes;
 * listener_ holds the subscription, with 0 for none, and is released both on destruction and
 * before the object deletes itself.
 */
#include "game/state/DontDestroyOnSelectedScenes.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/runtime/Engine.h"

namespace game {

void DontDestroyOnSelectedScenes::Start() {
    DontDestroyOnLoad(gameObject);
    // Through a handle: a listener earlier in the same notification may destroy this object.
    Ref<DontDestroyOnSelectedScenes> self(this);
    listener_ = Engine::Current().AddSceneLoadedListener([self](Scene& scene) {
        if (auto* keeper = self.Get()) keeper->OnSceneLoaded(scene);
    });
}

void DontDestroyOnSelectedScenes::OnDestroy() { Unsubscribe(); }

void DontDestroyOnSelectedScenes::Unsubscribe() {
    // Makes a second call harmless, such as the one from OnDestroy after CheckIfSceneInList has
    // already unsubscribed.
    if (listener_ == 0) return;
    Engine::Current().RemoveSceneLoadedListener(listener_);
    listener_ = 0;
}

void DontDestroyOnSelectedScenes::OnSceneLoaded(Scene&) {
    CheckForDuplicateInstances();
    // Must come last, because it may destroy this object.
    CheckIfSceneInList();
}

void DontDestroyOnSelectedScenes::CheckForDuplicateInstances() {
    for (DontDestroyOnSelectedScenes* other : FindObjectsOfType<DontDestroyOnSelectedScenes>()) {
        // A match destroyed earlier in this loop can have taken a later one on the same object
        // with it, hence the IsDestroyed test.
        if (other == this || other->IsDestroyed() || other->instanceName != instanceName) continue;
        Debug::Log("Duplicate object in loaded scene, deleting now...");
        DestroyImmediate(other->gameObject);
    }
}

void DontDestroyOnSelectedScenes::CheckIfSceneInList() {
    const std::string& active = SceneManager::GetActiveScene().name;
    if (std::find(sceneNames.begin(), sceneNames.end(), active) != sceneNames.end()) return;
    Unsubscribe();
    DestroyImmediate(gameObject);
}

REGISTER_COMPONENT(DontDestroyOnSelectedScenes, Behaviour) {
    type.Field("sceneNames", &DontDestroyOnSelectedScenes::sceneNames)
        .Field("instanceName", &DontDestroyOnSelectedScenes::instanceName)
        .Method("CheckForDuplicateInstances", &DontDestroyOnSelectedScenes::CheckForDuplicateInstances)
        .Method("CheckIfSceneInList", &DontDestroyOnSelectedScenes::CheckIfSceneInList);
}

}  // namespace game
