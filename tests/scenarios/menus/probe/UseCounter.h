#pragma once
// Test-only: an interactable that counts its uses and logs each one, so scripts can see exactly
// when "E" used what.
#include "game/interaction/Interactable.h"

namespace probe {

class UseCounter : public game::Interactable {
public:
    int uses = 0;

protected:
    void Interact() override;
};

}  // namespace probe
