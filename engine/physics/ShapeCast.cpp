/*
 * Finds where a ray or swept sphere first enters one world shape, by growing the shape by the
 * sphere's radius and casting the sphere's centre as a bare ray. A box is cast in its own axes,
 * any other shape as a capsule. The helpers return a distance along a unit direction or -1;
 * ShapeCast rejects starts inside before calling them, then turns the distance into a surface
 * point and normal.
 */
#include "engine/physics/ShapeCast.h"

#include <algorithm>

#include "engine/physics/Geometry.h"

namespace engine {

namespace {

using geometry::kEpsilon;

// Entry distance into a sphere from outside, or -1.
float RaySphere(const Vector3& o, const Vector3& d, const Vector3& c, float r) {
    Vector3 m = o - c;
    float b = glm::dot(m, d);
    float cc = glm::dot(m, m) - r * r;
    // Outside and heading away. Otherwise, from 5 in front of a unit sphere, b = -5, cc = 24 and
    // disc = 1, so the entry is at 4.
    if (cc > 0 && b > 0) return -1;
    float disc = b * b - cc;
    if (disc < 0) return -1;
    float t = -b - std::sqrt(disc);
    return t >= 0 ? t : -1;
}

// Entry distance into the capsule around segment ab from outside, or -1.
float RayCapsule(const Vector3& o, const Vector3& d, const Vector3& a, const Vector3& b, float r) {
    float best = -1;
    auto take = [&](float t) {
        if (t >= 0 && (best < 0 || t < best)) best = t;
    };
    const Vector3 ab = b - a;
    const float len = glm::length(ab);
    if (len > kEpsilon) {
        const Vector3 n = ab / len, m = o - a;
        const Vector3 dp = d - n * glm::dot(d, n), mp = m - n * glm::dot(m, n);
        const float A = glm::dot(dp, dp), B = glm::dot(mp, dp), C = glm::dot(mp, mp) - r * r;
        // A ray along the axis never crosses the side, so only the end spheres can be hit.
        if (A > kEpsilon) {
            float disc = B * B - A * C;
            if (disc >= 0) {
                float t = (-B - std::sqrt(disc)) / A;
                // The side was solved as an endless cylinder; a hit past either end is left to the
                // spheres.
                float s = glm::dot(m + d * t, n);
                if (s >= 0 && s <= len) take(t);
            }
        }
        take(RaySphere(o, d, b, r));
    }
    take(RaySphere(o, d, a, r));
    return best;
}

// Entry distance into the box [-h, h] from outside, or -1.
float RayBox(const Vector3& o, const Vector3& d, const Vector3& h) {
    float enter = -1e30f, exit = 1e30f;
    for (int i = 0; i < 3; ++i) {
        // A ray parallel to this pair of faces either misses altogether or is not limited by them;
        // dividing would blow up.
        if (std::fabs(d[i]) < kEpsilon) {
            if (std::fabs(o[i]) > h[i]) return -1;
            continue;
        }
        float t0 = (-h[i] - o[i]) / d[i], t1 = (h[i] - o[i]) / d[i];
        if (t0 > t1) std::swap(t0, t1);
        enter = std::max(enter, t0);
        exit = std::min(exit, t1);
        if (enter > exit) return -1;
    }
    return enter >= 0 ? enter : -1;
}

// The box rounded by r is the union of three face slabs and twelve edge capsules.
float RayRoundedBox(const Vector3& o, const Vector3& d, const Vector3& h, float r) {
    if (r <= 0) return RayBox(o, d, h);
    float best = -1;
    auto take = [&](float t) {
        if (t >= 0 && (best < 0 || t < best)) best = t;
    };
    for (int i = 0; i < 3; ++i) {
        Vector3 slab = h;
        slab[i] += r;
        take(RayBox(o, d, slab));
        const int j = (i + 1) % 3, k = (i + 2) % 3;
        for (float sj : {-1.0f, 1.0f})
            for (float sk : {-1.0f, 1.0f}) {
                Vector3 e0(0);
                e0[j] = sj * h[j];
                e0[k] = sk * h[k];
                Vector3 e1 = e0;
                e0[i] = -h[i];
                e1[i] = h[i];
                // The ray enters an edge's capsule no nearer than the edge's distance less r: an
                // edge plainly beyond the best entry so far cannot give the nearest one.
                if (best >= 0) {
                    Vector3 nearest = e0;
                    nearest[i] = std::clamp(o[i], -h[i], h[i]);
                    // The slack grows with distance to absorb rounding: best 4 and r 0.5 give
                    // 4.555 rather than 4.5.
                    const float reach = best + r + 1e-2f * (1 + best + r);
                    if (glm::dot(o - nearest, o - nearest) > reach * reach) continue;
                }
                take(RayCapsule(o, d, e0, e1, r));
            }
    }
    return best;
}

}  // namespace

std::optional<CastHit> ShapeCast(const WorldShape& shape, const Vector3& origin, const Vector3& dir,
                                 float maxDistance, float radius) {
    if (shape.isBox) {
        const glm::mat3 toLocal = glm::transpose(shape.axes);
        const Vector3 o = toLocal * (origin - shape.center), d = toLocal * dir;
        // Needed before the cast, since a start inside one slab could still enter another piece
        // and report a false hit.
        if (geometry::BoxDistance(o, shape.half) < radius) return std::nullopt;
        const float t = RayRoundedBox(o, d, shape.half, radius);
        if (t < 0 || t > maxDistance) return std::nullopt;
        const Vector3 p = o + d * t;
        // p is the sphere's centre at contact, so clamping gives the touched point; for a ray the
        // two coincide and the face normal is used.
        const Vector3 onBox = glm::clamp(p, -shape.half, shape.half);
        const Vector3 n = radius > 0 && glm::length(p - onBox) > kEpsilon ? glm::normalize(p - onBox)
                                                                          : geometry::BoxNormal(p, shape.half);
        return CastHit{t, shape.center + shape.axes * onBox, shape.axes * n};
    }
    const float reach = shape.radius + radius;
    const Vector3 nearest = geometry::PointOnSegment(origin, shape.a, shape.b);
    // Without this, a start midway along a capsule's axis would hit the end sphere from within.
    if (glm::length(origin - nearest) < reach) return std::nullopt;
    const float t = RayCapsule(origin, dir, shape.a, shape.b, reach);
    if (t < 0 || t > maxDistance) return std::nullopt;
    const Vector3 centre = origin + dir * t;
    const Vector3 axisPoint = geometry::PointOnSegment(centre, shape.a, shape.b);
    const Vector3 n = math::Normalized(centre - axisPoint);
    // The centre stops at both radii from the axis; the surface point lies only the shape's own
    // radius out.
    return CastHit{t, axisPoint + n * shape.radius, n};
}

}  // namespace engine
