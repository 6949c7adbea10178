#pragma once
// Thins the scene's fog when a cutscene cue calls ReduceFogCutscene.
#include "engine/core/GameObject.h"

namespace game {
using namespace engine;

class ReduceFog : public Behaviour {
public:
    void ReduceFogCutscene();
};

}  // namespace game
