/*
 * Supplies the delayed change with a scene chosen by name instead of build index.
 */
#include "game/flow/SimplifiedTimer.h"

#include "engine/runtime/Engine.h"

namespace game {

void SimplifiedTimer::ChangeLevel() { SceneManager::LoadScene(levelName); }

REGISTER_COMPONENT(SimplifiedTimer, DelayedLoad) { type.Field("levelName", &SimplifiedTimer::levelName); }

}  // namespace game
