#pragma once
// Keeps the object that carries it alive across scene loads, once: a later copy is removed.
#include "engine/core/GameObject.h"

namespace game {
using namespace engine;

class SaveMe : public Behaviour {
public:
    static inline Ref<SaveMe> saveMeInstance;

protected:
    void Awake() override;
};

}  // namespace game
