#pragma once
// The player's prompt line.
#include <string>

#include "engine/core/GameObject.h"
#include "engine/present/Text.h"

namespace game {
using namespace engine;

class PlayerUI : public Behaviour {
public:
    TextRef promptText;

    void UpdateText(const std::string& promptMessage);
};

}  // namespace game
