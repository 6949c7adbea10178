#pragma once
// A page a button opens and closes on its own, for pages no component of the scene switches
// (the fishing tutorial's page, which its panel leaves to the scene).
#include "engine/core/GameObject.h"

namespace game {
using namespace engine;

class PageSwitch : public Behaviour {
public:
    GameObjectRef page;

    void ShowPage();
    void HidePage();
};

}  // namespace game
