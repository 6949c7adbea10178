#include "engine/physics/ShapeContact.h"

#include "engine/physics/Geometry.h"

namespace engine {

namespace {

using geometry::kEpsilon;

// Any unit vector across the segment, for shapes whose cores meet exactly.
Vector3 Across(const Vector3& a, const Vector3& b) {
    Vector3 axis = b - a;
    if (glm::length(axis) < kEpsilon) return math::Up;
    Vector3 n = glm::cross(axis, std::fabs(axis.y) < 0.9f * glm::length(axis) ? math::Up : math::Right);
    return glm::normalize(n);
}

std::optional<Contact> SegmentSegment(const WorldShape& a, const WorldShape& b, float reach) {
    Vector3 ca, cb;
    geometry::ClosestSegmentSegment(a.a, a.b, b.a, b.b, ca, cb);
    const float dist = glm::length(ca - cb);
    const float depth = a.radius + b.radius - dist;
    if (depth < -reach) return std::nullopt;
    const Vector3 n = dist > kEpsilon ? (ca - cb) / dist : Across(a.a, a.b);
    return Contact{n, depth, cb + n * b.radius};
}

struct SegmentBoxResult {
    Contact contact;
    Vector3 segmentPoint;
};

// Whether the box distance, rounding included, never falls from p0 to p1, so that the search
// below would end at p0 (a capsule standing on a floor or beside a box, its lower end first).
// It does not when every coordinate grows in size or stays; nor when one of them lies outside
// the box and grows (the distance is then the outside part alone), while any other coordinate
// that shrinks starts within the box, where it counts for nothing until it grows again.
bool DistanceNeverFalls(const Vector3& p0, const Vector3& p1, const Vector3& h) {
    bool everyGrows = true, outsideGrows = false, othersStartWithin = true;
    for (int i = 0; i < 3; ++i) {
        const bool grows = (p0[i] >= 0 && p1[i] >= p0[i]) || (p0[i] <= 0 && p1[i] <= p0[i]);
        everyGrows = everyGrows && grows;
        outsideGrows = outsideGrows || (grows && std::fabs(p0[i]) - h[i] >= 0);
        othersStartWithin = othersStartWithin && (grows || std::fabs(p0[i]) <= h[i]);
    }
    return everyGrows || (outsideGrows && othersStartWithin);
}

// Signed distance to a convex box is convex along a segment, so a golden-section search finds
// the segment's deepest point exactly enough without case analysis of faces and edges.
// The segment in the box's space, where the box is [-h, h].
struct InBox {
    Vector3 p0, p1, h;
    InBox(const WorldShape& s, const WorldShape& box) : h(box.half) {
        const glm::mat3 toLocal = glm::transpose(box.axes);
        p0 = toLocal * (s.a - box.center), p1 = toLocal * (s.b - box.center);
    }
    // Clear of the box on one of its axes by more than `by`: no contact, without a search.
    bool Clear(float by) const {
        const Vector3 grow(by);
        return glm::any(glm::greaterThan(glm::min(p0, p1) - grow, h)) || glm::any(glm::lessThan(glm::max(p0, p1) + grow, -h));
    }
    float DistanceAt(float t) const { return geometry::BoxDistance(p0 + (p1 - p0) * t, h); }
};

std::optional<SegmentBoxResult> SegmentBox(const WorldShape& s, const WorldShape& box, float reach) {
    const InBox in(s, box);
    const Vector3 &p0 = in.p0, &p1 = in.p1, &h = in.h;
    if (in.Clear(s.radius + reach)) return std::nullopt;
    auto at = [&](float t) { return in.DistanceAt(t); };
    float t = 0;
    if (glm::length(p1 - p0) > kEpsilon && !DistanceNeverFalls(p0, p1, h)) {
        constexpr float kRatio = 0.6180340f;
        float lo = 0, hi = 1;
        float x1 = hi - kRatio, x2 = lo + kRatio;
        float f1 = at(x1), f2 = at(x2);
        for (int i = 0; i < 32; ++i) {
            if (f1 < f2) {
                hi = x2, x2 = x1, f2 = f1;
                x1 = hi - kRatio * (hi - lo), f1 = at(x1);
            } else {
                lo = x1, x1 = x2, f1 = f2;
                x2 = lo + kRatio * (hi - lo), f2 = at(x2);
            }
        }
        t = (lo + hi) * 0.5f;
        if (at(0) <= at(t)) t = 0;
        if (at(1) < at(t)) t = 1;
    }
    const Vector3 p = p0 + (p1 - p0) * t;
    const float sd = geometry::BoxDistance(p, h);
    const float depth = s.radius - sd;
    if (depth < -reach) return std::nullopt;
    const Vector3 n = geometry::BoxNormal(p, h);
    const Vector3 onBox = p - n * sd;
    return SegmentBoxResult{{box.axes * n, depth, box.center + box.axes * onBox}, box.center + box.axes * p};
}

std::optional<Contact> BoxBox(const WorldShape& a, const WorldShape& b, float reach) {
    const Vector3 d = b.center - a.center;
    float best = 1e30f;
    Vector3 normal(0, 1, 0);
    auto project = [](const WorldShape& s, const Vector3& l) {
        return s.half.x * std::fabs(glm::dot(s.axes[0], l)) + s.half.y * std::fabs(glm::dot(s.axes[1], l)) +
               s.half.z * std::fabs(glm::dot(s.axes[2], l));
    };
    // Edge axes must beat face axes clearly: near-parallel edges give noisy normals.
    auto test = [&](Vector3 l, float bias) {
        float len = glm::length(l);
        if (len < 1e-5f) return true;
        l /= len;
        float dist = glm::dot(d, l);
        float overlap = project(a, l) + project(b, l) - std::fabs(dist);
        if (overlap < -reach) return false;
        if (overlap + bias < best) {
            best = overlap;
            normal = dist > 0 ? -l : l;
        }
        return true;
    };
    for (int i = 0; i < 3; ++i)
        if (!test(a.axes[i], 0) || !test(b.axes[i], 0)) return std::nullopt;
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            if (!test(glm::cross(a.axes[i], b.axes[j]), 1e-3f)) return std::nullopt;
    // a's deepest point along -normal (a face or edge centre when they lie flat), carried to b's surface.
    Vector3 deepest = a.center;
    for (int i = 0; i < 3; ++i) {
        float s = glm::dot(a.axes[i], -normal);
        if (std::fabs(s) > 1e-4f) deepest += a.axes[i] * (s > 0 ? a.half[i] : -a.half[i]);
    }
    return Contact{normal, best, deepest + normal * best};
}

// The search ends no farther from the box than either end of the segment, so an end that sinks
// into the box settles an overlap without it.
bool AnEndSinksIn(const WorldShape& s, const WorldShape& box) {
    const InBox in(s, box);
    if (in.Clear(s.radius)) return false;
    // A segment too short to search is a sphere at its first end.
    const bool searched = glm::length(in.p1 - in.p0) > kEpsilon;
    return s.radius - in.DistanceAt(0) > 0 || (searched && s.radius - in.DistanceAt(1) > 0);
}

}  // namespace

bool ShapesOverlap(const WorldShape& a, const WorldShape& b) {
    if (a.isBox != b.isBox && AnEndSinksIn(a.isBox ? b : a, a.isBox ? a : b)) return true;
    auto c = ShapeContact(a, b);
    return c && c->depth > 0;
}

std::optional<Contact> ShapeContact(const WorldShape& a, const WorldShape& b, float reach) {
    if (!a.isBox && !b.isBox) return SegmentSegment(a, b, reach);
    if (a.isBox && b.isBox) return BoxBox(a, b, reach);
    if (!a.isBox) {
        auto r = SegmentBox(a, b, reach);
        if (!r) return std::nullopt;
        return r->contact;
    }
    auto r = SegmentBox(b, a, reach);
    if (!r) return std::nullopt;
    const Vector3 n = -r->contact.normal;  // now pushes the box out of the segment shape
    return Contact{n, r->contact.depth, r->segmentPoint + n * b.radius};
}

}  // namespace engine
