#pragma once
// Keeps its object alive across scene loads only while the active scene is on `sceneNames`, and
// removes any newcomer with the same `instanceName`. The instance that came through the scene
// change is the one that survives: a newcomer subscribes only when it starts, after the load's
// notification has been delivered.
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/runtime/Scene.h"

namespace game {
using namespace engine;

class DontDestroyOnSelectedScenes : public Behaviour {
public:
    std::vector<std::string> sceneNames;
    std::string instanceName;

    void OnSceneLoaded(Scene& scene);
    void CheckForDuplicateInstances();
    void CheckIfSceneInList();

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void Unsubscribe();
    int listener_ = 0;
};

}  // namespace game
