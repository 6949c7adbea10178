#pragma once
// Pages, panels and screens are objects switched on and off; an unwired one is skipped so a
// gap in the scene data never stops the frame.
#include "engine/core/GameObject.h"

namespace game {

inline void Show(const engine::GameObjectRef& object) {
    if (object) object->SetActive(true);
}

inline void Hide(const engine::GameObjectRef& object) {
    if (object) object->SetActive(false);
}

}  // namespace game
