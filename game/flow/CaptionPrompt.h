#pragma once
// The small key prompt of a caption cutscene: shown while a caption line waits for the key that
// moves it on, hidden when the caption is empty, so a player always knows what to press.
#include "engine/core/GameObject.h"
#include "engine/present/Text.h"

namespace game {
using namespace engine;

class CaptionPrompt : public Behaviour {
public:
    TextRef caption;
    TextRef prompt;

protected:
    void LateUpdate() override;
};

}  // namespace game
