#pragma once
// An icon with a number beside it that follows one counter of the game state. The number is
// written at the top of the frame from what the previous frame formatted, so the screen shows
// a new count one frame late; once shown, the icon stays, also if the count drops to 0.
#include <initializer_list>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/present/Text.h"
#include "game/state/GameManager.h"

namespace game {
using namespace engine;

class InventoryCountingSlot : public Behaviour {
public:
    Ref<GameManager> gm;
    TextRef m_TextComponent;
    std::string inventoryText;

protected:
    InventoryCountingSlot() = default;
    // Once before the first frame: the game state, the number's text, the icons hidden.
    void StartSlot(const GameObjectRef& numberObject, std::initializer_list<const GameObjectRef*> hidden);
    void WriteNumber();
    // With a count above 0: the icon and the number shown, and the count formatted for the next frame.
    void ShowCount(int count, const GameObjectRef& icon, const GameObjectRef& numberObject);
};

}  // namespace game
