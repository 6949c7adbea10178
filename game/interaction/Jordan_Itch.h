#pragma once
// The second examinable person, in the play place; meeting her writes nothing.
#include "game/interaction/Bystander.h"

namespace game {

class Jordan_Itch : public Bystander {};

}  // namespace game
