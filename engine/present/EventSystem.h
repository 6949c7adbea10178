#pragma once
// The UI's event system: the selected object (set by a click) and pointer enter and exit.
// One per run, so its calls are static; the component lets a scene carry it as the toolkit
// expects. The selection is cleared when a new engine starts and reads null once the object
// is destroyed.
#include "engine/core/Component.h"

namespace engine {

class GameObject;

class EventSystem : public Behaviour {
public:
    static GameObject* currentSelectedGameObject();
    static void SetSelectedGameObject(GameObject* object);
    // The pointer came onto or left `object`: each of its active, enabled components hears
    // OnPointerEnter or OnPointerExit (the object only, not its parents). Nothing happens for an
    // object that does not show.
    static void PointerEnter(GameObject& object);
    static void PointerExit(GameObject& object);
};

}  // namespace engine
