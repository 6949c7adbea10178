#pragma once
// A help line for a menu entry: shown while the pointer rests on the entry, cleared when it
// leaves or when the primary button is pressed anywhere.
#include <string>

#include "engine/core/GameObject.h"
#include "engine/present/Text.h"

namespace game {
using namespace engine;

class MouseOver : public Behaviour {
public:
    std::string helpText;
    GameObjectRef helpTextObj;
    TextRef m_TextComponent;

protected:
    void Start() override;
    void Update() override;
    void OnPointerEnter() override;
    void OnPointerExit() override;

private:
    void ShowHelp(const std::string& line, bool shown);
};

}  // namespace game
