#pragma once
// The wrecked raft on the first beach.
#include "game/interaction/ExclusiveExaminable.h"

namespace game {

class Raft : public ExclusiveExaminable {};

}  // namespace game
