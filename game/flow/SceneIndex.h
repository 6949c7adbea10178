#pragma once
// The build indices and scene names the game's code names itself; every other scene is reached
// through a per-instance `sceneId` or scene name in the scene data.
namespace game::SceneIndex {

inline constexpr int startup = 0;
inline constexpr int arrival = 3;            // continue point after the fishing results' quit
inline constexpr int coconutBeach = 4;
inline constexpr int mannys = 8;             // while active, the night menu is chosen from then on
inline constexpr int frondJungle = 13;
inline constexpr int sealShore = 18;
inline constexpr int death = 19;
inline constexpr int lighthouse = 22;        // the fishing results' continue
inline constexpr int cave = 23;
inline constexpr int badEnding = 24;
inline constexpr int goodEnding = 25;
inline constexpr int bossDefeat = 31;
inline constexpr int bossVictory = 32;
inline constexpr int fishing = 33;
inline constexpr int creditsGood = 34;
inline constexpr int creditsBad = 37;

inline constexpr const char* mainMenuName = "main_menu";  // what the pause menu leaves for
inline constexpr const char* homeName = "Home";

}  // namespace game::SceneIndex
