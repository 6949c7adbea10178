/*
 * Leads a timed wait and an Escape press into one virtual ChangeLevel; a subclass that overrides
 * Start must call this one, or the wait never begins.
 */
#include "game/flow/DelayedLoad.h"

#include "engine/input/Input.h"

namespace game {

void DelayedLoad::Start() { StartSequence(ChangeAfterDelay()); }

void DelayedLoad::Update() {
    if (Input::GetKeyDown(KeyCode::Escape)) ChangeLevel();
}

Sequence DelayedLoad::ChangeAfterDelay() {
    co_await WaitSeconds(delay);
    ChangeLevel();
}

REGISTER_COMPONENT(DelayedLoad, Behaviour) {
    type.Field("delay", &DelayedLoad::delay).Method("ChangeLevel", &DelayedLoad::ChangeLevel);
}

}  // namespace game
