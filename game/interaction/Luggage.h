#pragma once
// The luggage washed up on the first beach, examined as often as the player likes.
#include "game/interaction/Examinable.h"

namespace game {

class Luggage : public Examinable {};

}  // namespace game
