#pragma once
// A loaded scene: its place in the build list and the objects it owns, in scene order.
// BuildList names every scene; a SceneSource turns an entry into objects, in steps, so an
// asynchronous load really spreads over frames.
#include <memory>
#include <string>
#include <vector>

namespace engine {

class GameObject;

class Scene {
public:
    std::string name;
    int buildIndex = -1;
    std::string path;

    std::vector<GameObject*> GetRootGameObjects() const;
    // Every object of the scene, children included, in scene order (destroyed ones skipped).
    std::vector<GameObject*> Objects() const;
    size_t ObjectCount() const { return objects_.size(); }

private:
    friend class Engine;
    std::vector<std::unique_ptr<GameObject>> objects_;
    bool staged_ = false;  // being built by a load: no lifecycle calls yet
};

struct BuildEntry {
    std::string name;
    std::string file;
    int line = 0;  // where the build list gives the scene, for messages; 0 when unknown
};

struct BuildList {
    std::vector<BuildEntry> scenes;
    int IndexOf(const std::string& name) const {
        for (size_t i = 0; i < scenes.size(); ++i)
            if (scenes[i].name == name) return static_cast<int>(i);
        return -1;
    }
};

// One load in progress. Objects created while it runs (GameObject::Create, AddComponent) go into
// the scene being built and get no lifecycle calls until it is activated.
class SceneBuild {
public:
    virtual ~SceneBuild() = default;
    // Does the next piece of work and returns the fraction done; 1 ends the build.
    virtual float Step() = 0;
    // Set when the scene is refused: nothing of it is kept and the engine stays where it was.
    std::string error;
};

class SceneSource {
public:
    virtual ~SceneSource() = default;
    virtual std::unique_ptr<SceneBuild> Open(int buildIndex, const BuildEntry& entry) = 0;
};

// What LoadSceneAsync returns: progress runs from 0 to 0.9 while the scene loads (0.9 once it
// has loaded and waits for its switch-in) and is 1 when done; the new scene is activated at the
// start of the frame after it has loaded. A later request never cancels it; when another load
// changes the scene first, this one is done with an error.
struct AsyncOperation {
    float progress = 0.0f;
    bool isDone = false;
    std::string error;  // set when the scene did not load: refused, or another load came first
};

}  // namespace engine
