#pragma once
// The first dialogue character. Advanced with the touch button "Space"; besides the choice
// marker it knows the conversation marker, which records `gotConvo` in the game state.
#include "game/characters/OrderingCharacter.h"

namespace game {

class Tyler : public OrderingCharacter {
public:
    static inline const std::string conversationMarker = "     ";

    bool oneTime = false;

protected:
    bool AdvancePressed() const override;
    bool IsMarker(const std::string& sentence) override;
    // The first time the marker is reached `gotConvo` holds for one frame; later times it stays.
    void RecordProgress() override;
};

}  // namespace game
