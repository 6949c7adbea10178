#pragma once
// The state a script can read, as JSON: every reflected field of a component (and `enabled` for
// behaviours), an object's own state under the name "GameObject", and the open scene's fog under
// the name "RenderSettings" (read through any object of the scene). Values read back the way a
// scene file writes them: vectors and colours as lists, rotations as Euler degrees, references
// as object paths ({"object", "component"} for a component), bindings with their targets' paths.
#include <nlohmann/json.hpp>

namespace engine {
class Component;
class GameObject;
struct FieldType;
}  // namespace engine

namespace runner {

class StateDumper {
public:
    static nlohmann::ordered_json Fields(engine::Component& component);
    // Only the registered field `name` when there is one (what a wait reads every frame), else all.
    static nlohmann::ordered_json Fields(engine::Component& component, const std::string& name);
    // name, tag, layer, activeSelf, activeInHierarchy, and the world position and rotation.
    static nlohmann::ordered_json ObjectFields(const engine::GameObject& object);
    // fog, fogColor, fogDensity: what the game last wrote.
    static nlohmann::ordered_json RenderSettingsFields();
    static nlohmann::ordered_json Value(const engine::FieldType& type, void* value);
    // A float as its shortest text reads, so 0.1f prints as 0.1.
    static double Number(float value);
};

}  // namespace runner
