#pragma once
// Something on the first beach that the player examines; it changes nothing.
#include "game/interaction/Examinable.h"

namespace game {

class Shock : public Examinable {};

}  // namespace game
