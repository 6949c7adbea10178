#pragma once
// The start button of the host's home screen: it opens the level after the stored one.
#include "engine/core/GameObject.h"

namespace game {

using namespace engine;

class homeSrc : public Behaviour {
public:
    void 开始游戏();
};

}  // namespace game
