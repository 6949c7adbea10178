#include "game/host/homeSrc.h"

#include <string>

#include "engine/runtime/Engine.h"
#include "engine/store/SettingsStore.h"

namespace game {

// Levels of the home screen are scenes named by number; no code of the game writes "Level".
void homeSrc::开始游戏() { SceneManager::LoadScene(std::to_string(SettingsStore::GetInt("Level", 0) + 1)); }

REGISTER_COMPONENT(homeSrc, Behaviour) { type.Method("开始游戏", &homeSrc::开始游戏); }

}  // namespace game
