#pragma once
// The cave's water: like the beach's, entered only by crouching, and it turns a light red while
// the player is under.
#include "engine/present/Light.h"
#include "game/player/Underwater_Beach.h"

namespace game {

class Underwater_Hell : public Underwater_Beach {
public:
    LightRef light;

protected:
    void SetUnderwater() override;
    void SetNormal() override;
};

}  // namespace game
