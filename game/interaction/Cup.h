#pragma once
// The cup on the coconut beach.
#include "game/interaction/ExclusiveExaminable.h"

namespace game {

class Cup : public ExclusiveExaminable {};

}  // namespace game
