#pragma once
// A tool the player takes for good (key, lighter, crank, blade, dynamite): its flag is raised,
// its icon shown, and the pickup hides its own object last, which ends its message early: the
// text stays on the line until another message replaces it.
#include "engine/present/AudioSource.h"
#include "game/interaction/StateItem.h"

namespace game {

class Pickup : public StateItem {
protected:
    Pickup() = default;
    // `icon` and `worldObject` may be unwired for tools that have none.
    void Take(bool GameManager::*flag, const GameObjectRef& icon, const GameObjectRef& worldObject,
              const AudioSourceRef& sound);
};

}  // namespace game
