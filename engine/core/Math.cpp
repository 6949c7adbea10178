/*
 * Converts between quaternions, Euler degrees and look directions, using the axis order that
 * Euler() composes.
 */
#include "engine/core/Math.h"

namespace engine::math {

namespace {
float Wrap360(float degrees) {
    float d = std::fmod(degrees, 360.0f);
    if (d < 0) d += 360.0f;
    // A tiny negative angle plus 360 can round to exactly 360, which must come out as 0.
    if (d >= 360.0f) d -= 360.0f;
    return d;
}
}  // namespace

Vector3 EulerAngles(const Quaternion& q) {
    // Decompose R = Ry * Rx * Rz: the rotated forward gives yaw and pitch, the rotated up gives roll.
    glm::mat3 m = glm::mat3_cast(q);
    float sinPitch = std::clamp(-m[2][1], -1.0f, 1.0f);
    float pitch = std::asin(sinPitch);
    float yaw, roll;
    if (std::fabs(sinPitch) < 0.9999f) {
        yaw = std::atan2(m[2][0], m[2][2]);
        roll = std::atan2(m[0][1], m[1][1]);
    } else {
        // Near straight up or down, yaw and roll turn about the same axis, so yaw takes the whole
        // turn.
        yaw = std::atan2(-m[0][2], m[0][0]);
        roll = 0;
    }
    return {Wrap360(glm::degrees(pitch)), Wrap360(glm::degrees(yaw)), Wrap360(glm::degrees(roll))};
}

Quaternion LookRotation(const Vector3& forward, const Vector3& up) {
    Vector3 f = Normalized(forward);
    if (glm::length(f) < 1e-6f) return Identity();
    Vector3 r = glm::cross(up, f);
    // With `up` parallel to forward the cross product vanishes, so another axis stands in.
    if (glm::length(r) < 1e-6f) r = glm::cross(std::fabs(f.y) < 0.9f ? Up : Right, f);
    r = glm::normalize(r);
    Vector3 u = glm::cross(f, r);
    glm::mat3 m(r, u, f);
    return glm::normalize(glm::quat_cast(m));
}

}  // namespace engine::math
