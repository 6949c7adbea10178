#pragma once
// The fade step's common part: the fader plays its fade-out on "toAnim", then the scene waits
// the fade time in game time, so a pause holds the transition.
#include "engine/present/Animator.h"
#include "engine/runtime/Sequence.h"

namespace game {

engine::Sequence Fade(engine::AnimatorRef fader, float seconds);

}  // namespace game
