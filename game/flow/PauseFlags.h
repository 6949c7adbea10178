#pragma once
// The level's pause controller is reached through its registered bool fields ("CanPause",
// "PauseOverride", "GameIsPaused"), so a scene change can forbid pausing without this folder
// depending on the pause menu's class.
#include <string>

#include "engine/core/Component.h"

namespace game {

// False, with a logged error, when `controller` is unwired or has no such bool field.
bool SetPauseFlag(engine::Behaviour* controller, const std::string& flag, bool value);

}  // namespace game
