#pragma once
// Where a character controller's last move touched something; values as the game compares them.

namespace engine {

enum class CollisionFlags : int { None = 0, Sides = 1, Above = 2, Below = 4 };

constexpr CollisionFlags operator|(CollisionFlags a, CollisionFlags b) {
    return static_cast<CollisionFlags>(static_cast<int>(a) | static_cast<int>(b));
}
constexpr CollisionFlags operator&(CollisionFlags a, CollisionFlags b) {
    return static_cast<CollisionFlags>(static_cast<int>(a) & static_cast<int>(b));
}
constexpr CollisionFlags& operator|=(CollisionFlags& a, CollisionFlags b) { return a = a | b; }
constexpr bool Has(CollisionFlags set, CollisionFlags flag) { return (set & flag) != CollisionFlags::None; }

}  // namespace engine
