#pragma once
// Placed on a cutscene animation's states: leaving such a state moves the cutscene's step on,
// as a key press would, so an animation can advance the cutscene by itself.
#include "engine/present/StateBehaviour.h"
#include "game/flow/CutsceneManager.h"

namespace game {

class AddToCounter : public StateBehaviour {
public:
    GameObjectRef cutsceneManager;
    Ref<CutsceneManager> cm;

    void OnStateExit(Animator& animator, const std::string& state) override;

protected:
    void Start() override;

private:
    // The manager on `cutsceneManager`, else the one whose cutscene animation is on this object.
    CutsceneManager* FindManager() const;
};

}  // namespace game
