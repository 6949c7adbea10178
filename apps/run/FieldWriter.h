#pragma once
// `set`: writes a field from the script's text with the scene loader's own value rules, so a
// script writes values as a scene file does ([1, 2, 3], {"ref": "Player"}); a text field takes the
// text as it stands. "enabled" switches a behaviour; GameObject.activeSelf/name/tag/layer set the object.
#include <string>

namespace engine {
class Component;
class GameObject;
}  // namespace engine

namespace runner {

class FieldWriter {
public:
    // False with why when there is no such field or the value does not fit it.
    static bool Set(engine::Component& component, const std::string& field, const std::string& text, std::string& why);
    static bool SetObject(engine::GameObject& object, const std::string& field, const std::string& text, std::string& why);
};

}  // namespace runner
