#pragma once
// The rule of the objects that exist once and outlive scene loads (the game state and the SaveMe
// family), run at creation: the first instance becomes `instance` and its object is kept across
// scene loads; a later one is removed with its whole object before it runs.
#include "engine/core/GameObject.h"

namespace game {
using namespace engine;

template <class T>
void KeepSingleInstance(Ref<T>& instance, T& self) {
    if (!instance) {
        instance = &self;
        DontDestroyOnLoad(self.gameObject);
    } else if (instance.Get() != &self) {
        // Deferred, as the engine's Destroy is: the object is gone before its first Start.
        Destroy(self.gameObject);
    }
}

}  // namespace game
