#pragma once
// The examinable person of the night street; meeting him clears gotJordan.
#include "game/interaction/Bystander.h"

namespace game {

class Jordan : public Bystander {
protected:
    void Record() override;
};

}  // namespace game
