#pragma once
// Small exact pieces the casts and contacts are built from: closest points on segments and the
// signed distance to a box centred at the origin.
#include "engine/core/Math.h"

namespace engine::geometry {

inline constexpr float kEpsilon = 1e-7f;

// Parameter in [0, 1] of the point of segment ab closest to p.
inline float ClosestOnSegment(const Vector3& p, const Vector3& a, const Vector3& b) {
    Vector3 ab = b - a;
    float len2 = glm::dot(ab, ab);
    return len2 > kEpsilon ? std::clamp(glm::dot(p - a, ab) / len2, 0.0f, 1.0f) : 0.0f;
}

inline Vector3 PointOnSegment(const Vector3& p, const Vector3& a, const Vector3& b) {
    return a + (b - a) * ClosestOnSegment(p, a, b);
}

// Closest points c1 on p1q1 and c2 on p2q2.
inline void ClosestSegmentSegment(const Vector3& p1, const Vector3& q1, const Vector3& p2, const Vector3& q2,
                                  Vector3& c1, Vector3& c2) {
    const Vector3 d1 = q1 - p1, d2 = q2 - p2, r = p1 - p2;
    const float a = glm::dot(d1, d1), e = glm::dot(d2, d2), f = glm::dot(d2, r);
    float s = 0, t = 0;
    if (a <= kEpsilon && e <= kEpsilon) {
        c1 = p1;
        c2 = p2;
        return;
    }
    if (a <= kEpsilon) {
        t = std::clamp(f / e, 0.0f, 1.0f);
    } else {
        const float c = glm::dot(d1, r);
        if (e <= kEpsilon) {
            s = std::clamp(-c / a, 0.0f, 1.0f);
        } else {
            const float b = glm::dot(d1, d2);
            const float denom = a * e - b * b;
            s = denom > kEpsilon ? std::clamp((b * f - c * e) / denom, 0.0f, 1.0f) : 0.0f;
            t = (b * s + f) / e;
            if (t < 0) {
                t = 0;
                s = std::clamp(-c / a, 0.0f, 1.0f);
            } else if (t > 1) {
                t = 1;
                s = std::clamp((b - c) / a, 0.0f, 1.0f);
            }
        }
    }
    c1 = p1 + d1 * s;
    c2 = p2 + d2 * t;
}

// Signed distance from p to the box [-half, half]: negative inside.
inline float BoxDistance(const Vector3& p, const Vector3& half) {
    Vector3 q = glm::abs(p) - half;
    float outside = glm::length(glm::max(q, Vector3(0)));
    float inside = std::min(std::max(q.x, std::max(q.y, q.z)), 0.0f);
    return outside + inside;
}

// Outward unit normal of the box [-half, half] at the point p (the nearest face when inside).
inline Vector3 BoxNormal(const Vector3& p, const Vector3& half) {
    Vector3 out = p - glm::clamp(p, -half, half);
    float len = glm::length(out);
    if (len > kEpsilon) return out / len;
    Vector3 q = glm::abs(p) - half;
    int axis = q.x > q.y ? (q.x > q.z ? 0 : 2) : (q.y > q.z ? 1 : 2);
    Vector3 n(0);
    n[axis] = p[axis] < 0 ? -1.0f : 1.0f;
    return n;
}

}  // namespace engine::geometry
