#pragma once
// Ends the stretch of levels that carried the kept objects: once before its first frame it
// destroys the objects kept alive across scenes, by their names.
#include "engine/core/GameObject.h"

namespace game {
using namespace engine;

class Destroyer : public Behaviour {
protected:
    void Start() override;
};

}  // namespace game
