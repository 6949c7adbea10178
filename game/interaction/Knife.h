#pragma once
// A knife to look at; it sets nothing (taking the blade is what gives hasKnife).
#include "game/interaction/ExclusiveExaminable.h"

namespace game {

class Knife : public ExclusiveExaminable {};

}  // namespace game
