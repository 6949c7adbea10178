#pragma once
// The speeds the controller and the crouch write every frame, in units per second.
namespace game::PlayerSpeeds {

inline constexpr float walk = 5;
inline constexpr float run = 10;
inline constexpr float crouched = 2;  // walking and running alike

}  // namespace game::PlayerSpeeds
