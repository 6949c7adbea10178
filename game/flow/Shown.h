#pragma once
// Pages, panels and screens are objects switched on and off; an unwired one is skipped so a
// gap in the scene data never stops the frame.
#include <functional>
#include <initializer_list>

#include "engine/core/GameObject.h"

namespace game {

inline void Show(const engine::GameObjectRef& object) {
    if (object) object->SetActive(true);
}

inline void Hide(const engine::GameObjectRef& object) {
    if (object) object->SetActive(false);
}

// A menu's page turn: the page that was up goes, the next one comes.
inline void TurnPage(const engine::GameObjectRef& from, const engine::GameObjectRef& to) {
    Hide(from);
    Show(to);
}

inline void ShowAll(std::initializer_list<std::reference_wrapper<const engine::GameObjectRef>> objects) {
    for (const engine::GameObjectRef& object : objects) Show(object);
}

inline void HideAll(std::initializer_list<std::reference_wrapper<const engine::GameObjectRef>> objects) {
    for (const engine::GameObjectRef& object : objects) Hide(object);
}

}  // namespace game
