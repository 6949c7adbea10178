#pragma once
// The engine's math types. Axes: +X right, +Y up, +Z forward; angles in degrees at the API.
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <glm/gtx/quaternion.hpp>
#include <algorithm>
#include <cmath>

namespace engine {

using Vector2 = glm::vec2;
using Vector3 = glm::vec3;
using Vector4 = glm::vec4;
using Quaternion = glm::quat;
using Matrix4 = glm::mat4;

struct Color {
    float r = 0, g = 0, b = 0, a = 1;
    bool operator==(const Color&) const = default;
    static Color White() { return {1, 1, 1, 1}; }
    static Color Black() { return {0, 0, 0, 1}; }
    static Color Clear() { return {0, 0, 0, 0}; }
    static Color Lerp(const Color& x, const Color& y, float t) {
        return {x.r + (y.r - x.r) * t, x.g + (y.g - x.g) * t, x.b + (y.b - x.b) * t, x.a + (y.a - x.a) * t};
    }
};

namespace math {

inline constexpr Vector3 Right{1, 0, 0};
inline constexpr Vector3 Up{0, 1, 0};
inline constexpr Vector3 Forward{0, 0, 1};

inline Quaternion Identity() { return Quaternion(1, 0, 0, 0); }

inline Quaternion AngleAxis(float degrees, const Vector3& axis) {
    return glm::angleAxis(glm::radians(degrees), glm::normalize(axis));
}

// Rotation applied about Z, then X, then Y (roll, pitch, yaw), as level editors express it.
inline Quaternion Euler(float x, float y, float z) {
    return AngleAxis(y, Up) * AngleAxis(x, Right) * AngleAxis(z, Forward);
}
inline Quaternion Euler(const Vector3& e) { return Euler(e.x, e.y, e.z); }

// Euler angles in degrees, each in [0, 360), for the same Z-X-Y order as Euler().
Vector3 EulerAngles(const Quaternion& q);

// A rotation whose forward (+Z) points along `forward` and whose up is as close to `up` as possible.
Quaternion LookRotation(const Vector3& forward, const Vector3& up = Up);

inline float Clamp01(float v) { return std::clamp(v, 0.0f, 1.0f); }
inline float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }
inline float MoveTowards(float current, float target, float maxDelta) {
    if (std::fabs(target - current) <= maxDelta) return target;
    return current + (target > current ? maxDelta : -maxDelta);
}
inline float Magnitude(const Vector3& v) { return glm::length(v); }
inline Vector3 Normalized(const Vector3& v) {
    float len = glm::length(v);
    return len > 1e-6f ? v / len : Vector3(0);
}

}  // namespace math
}  // namespace engine
