#include "engine/physics/NavGrid.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <mutex>
#include <utility>

namespace engine {

namespace {

float SegmentDistance(const Vector2& p, const Vector2& a, const Vector2& b) {
    const Vector2 ab = b - a;
    const float len = glm::dot(ab, ab);
    const float t = len > 0 ? std::clamp(glm::dot(p - a, ab) / len, 0.0f, 1.0f) : 0.0f;
    return glm::length(p - (a + ab * t));
}

// Distance from a point to a convex outline: 0 inside.
float OutlineDistance(const Vector2& p, const std::vector<Vector2>& outline) {
    const size_t n = outline.size();
    if (n == 1) return glm::length(p - outline[0]);
    bool inside = n >= 3;
    float best = 1e30f;
    float sign = 0;
    for (size_t i = 0; i < n; ++i) {
        const Vector2& a = outline[i];
        const Vector2& b = outline[(i + 1) % n];
        best = std::min(best, SegmentDistance(p, a, b));
        const float cross = (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x);
        if (cross != 0) {
            if (sign == 0) sign = cross;
            else if ((cross > 0) != (sign > 0)) inside = false;
        }
    }
    return inside ? 0.0f : best;
}

constexpr float kDiagonal = 1.41421356f;

int Sign(int v) { return (v > 0) - (v < 0); }

// The bit of a step (dx, dz) in a cell's steps, row by row from -z, -x, the cell itself skipped.
unsigned StepBit(int dx, int dz) {
    const int k = (dz + 1) * 3 + dx + 1;
    return static_cast<unsigned>(k > 4 ? k - 1 : k);
}

}  // namespace

float NavPath::Length() const {
    float total = 0;
    for (size_t i = 1; i < corners.size(); ++i) total += glm::length(corners[i] - corners[i - 1]);
    return total;
}

namespace {

// Every input of a bake, as bits: equal keys bake equal grids.
std::vector<uint32_t> BakeKey(const Vector4& area, const std::vector<NavGrid::Obstacle>& obstacles, float radius) {
    std::vector<uint32_t> key;
    auto put = [&](float f) {
        uint32_t bits;
        std::memcpy(&bits, &f, sizeof bits);
        key.push_back(bits);
    };
    for (int i = 0; i < 4; ++i) put(area[i]);
    put(radius);
    for (const NavGrid::Obstacle& o : obstacles) {
        key.push_back(static_cast<uint32_t>(o.outline.size()));
        for (const Vector2& p : o.outline) put(p.x), put(p.y);
    }
    return key;
}

}  // namespace

// The last few grids this process baked, most recent last: a level loaded again (a continue, a
// way back, the next run of a suite) takes its grid from here instead of baking it anew.
struct NavGrid::Cache {
    static constexpr size_t kEntries = 8;
    struct Entry {
        std::vector<uint32_t> key;
        NavGrid grid;  // baked, without search scratch
    };
    std::mutex lock;
    std::vector<Entry> entries;

    static Cache& Get() {
        static Cache cache;
        return cache;
    }
};

void NavGrid::Bake(const Vector4& area, const std::vector<Obstacle>& obstacles, float radius) {
    std::vector<uint32_t> key = BakeKey(area, obstacles, radius);
    Cache& cache = Cache::Get();
    {
        std::lock_guard<std::mutex> hold(cache.lock);
        auto& entries = cache.entries;
        for (size_t i = 0; i < entries.size(); ++i) {
            if (entries[i].key != key) continue;
            std::rotate(entries.begin() + static_cast<std::ptrdiff_t>(i), entries.begin() + static_cast<std::ptrdiff_t>(i) + 1,
                        entries.end());
            CopyBaked(entries.back().grid);
            return;
        }
    }
    BakeAnew(area, obstacles, radius);
    std::lock_guard<std::mutex> hold(cache.lock);
    auto& entries = cache.entries;
    if (entries.size() == Cache::kEntries) entries.erase(entries.begin());
    entries.push_back({std::move(key), {}});
    entries.back().grid.CopyBaked(*this);
    entries.back().grid.nodes_.clear();
    entries.back().grid.nodes_.shrink_to_fit();
}

void NavGrid::CopyBaked(const NavGrid& from) {
    origin_ = from.origin_;
    width_ = from.width_;
    depth_ = from.depth_;
    region_ = from.region_;
    regionBoxes_ = from.regionBoxes_;
    steps_ = from.steps_;
    rows_ = from.rows_;
    columns_ = from.columns_;
    nodes_.assign(region_.size(), Node{0, -1, 0});
    stamp_ = 0;
}

void NavGrid::BakeAnew(const Vector4& area, const std::vector<Obstacle>& obstacles, float radius) {
    origin_ = {area.x, area.y};
    width_ = area.z > area.x ? static_cast<int>(std::ceil((area.z - area.x) / kCell)) : 0;
    depth_ = area.w > area.y ? static_cast<int>(std::ceil((area.w - area.y) / kCell)) : 0;
    if (!width_ || !depth_) width_ = depth_ = 0;
    region_.assign(static_cast<size_t>(width_) * static_cast<size_t>(depth_), 1);
    for (const Obstacle& o : obstacles) {
        if (o.outline.empty()) continue;
        Vector2 lo(1e30f), hi(-1e30f);
        for (const Vector2& p : o.outline) lo = glm::min(lo, p), hi = glm::max(hi, p);
        const int x0 = std::max(0, static_cast<int>(std::floor((lo.x - radius - origin_.x) / kCell)));
        const int z0 = std::max(0, static_cast<int>(std::floor((lo.y - radius - origin_.y) / kCell)));
        const int x1 = std::min(width_ - 1, static_cast<int>(std::floor((hi.x + radius - origin_.x) / kCell)));
        const int z1 = std::min(depth_ - 1, static_cast<int>(std::floor((hi.y + radius - origin_.y) / kCell)));
        for (int z = z0; z <= z1; ++z)
            for (int x = x0; x <= x1; ++x) {
                int32_t& cell = region_[static_cast<size_t>(Index(x, z))];
                if (!cell) continue;
                const Vector2 centre = origin_ + (Vector2(static_cast<float>(x), static_cast<float>(z)) + 0.5f) * kCell;
                if (OutlineDistance(centre, o.outline) < radius) cell = 0;
            }
    }
    Label();
    BakeSteps();
    nodes_.assign(region_.size(), Node{0, -1, 0});
    stamp_ = 0;
}

void NavGrid::BakeSteps() {
    // Free cells in a grid one cell wider on every side, so no neighbour needs a bounds test.
    const int pw = width_ + 2;
    std::vector<uint8_t> free(static_cast<size_t>(pw) * static_cast<size_t>(depth_ + 2), 0);
    for (int z = 0; z < depth_; ++z)
        for (int x = 0; x < width_; ++x)
            free[static_cast<size_t>((z + 1) * pw + x + 1)] = region_[static_cast<size_t>(Index(x, z))] > 0;
    steps_.assign(region_.size(), 0);
    rows_.Reset(depth_, width_);
    columns_.Reset(width_, depth_);
    for (int z = 0; z < depth_; ++z)
        for (int x = 0; x < width_; ++x)
            if (region_[static_cast<size_t>(Index(x, z))] > 0) rows_.Free(z, x), columns_.Free(x, z);
    for (int z = 0; z < depth_; ++z) {
        const uint8_t* up = &free[static_cast<size_t>(z * pw + 1)];  // row z - 1, at x
        const uint8_t* row = up + pw;
        const uint8_t* down = row + pw;
        for (int x = 0; x < width_; ++x) {
            if (!row[x]) continue;
            const bool n = up[x], s = down[x], w = row[x - 1], e = row[x + 1];
            // Bits in the order of the search's steps: (-1,-1) (0,-1) (1,-1) (-1,0) (1,0) (-1,1) (0,1) (1,1).
            const unsigned bits = (up[x - 1] && n && w) | (n << 1) | ((up[x + 1] && n && e) << 2) | (w << 3) |
                                  (e << 4) | ((down[x - 1] && s && w) << 5) | (s << 6) | ((down[x + 1] && s && e) << 7);
            steps_[static_cast<size_t>(Index(x, z))] = static_cast<uint8_t>(bits);
        }
    }
}

void NavGrid::Label() {
    // Flood fill, region numbers from 2 up (1 marks free but unlabelled).
    int32_t next = 2;
    std::vector<std::pair<int, int>> stack;  // cells as (x, z): no division per cell
    regionBoxes_.assign(2, Box{0, 0, -1, -1});
    for (int start = 0; start < static_cast<int>(region_.size()); ++start) {
        if (region_[static_cast<size_t>(start)] != 1) continue;
        region_[static_cast<size_t>(start)] = next;
        stack.push_back({start % width_, start / width_});
        Box& box = regionBoxes_.emplace_back(Box{start % width_, start / width_, start % width_, start / width_});
        while (!stack.empty()) {
            const auto [x, z] = stack.back();
            stack.pop_back();
            box = {std::min(box.x0, x), std::min(box.z0, z), std::max(box.x1, x), std::max(box.z1, z)};
            const int around[4][2] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};
            for (const auto& d : around) {
                const int nx = x + d[0], nz = z + d[1];
                if (nx < 0 || nz < 0 || nx >= width_ || nz >= depth_) continue;
                int32_t& r = region_[static_cast<size_t>(Index(nx, nz))];
                if (r != 1) continue;
                r = next;
                stack.push_back({nx, nz});
            }
        }
        ++next;
    }
}

int NavGrid::Cell(const Vector3& at) const {
    const int x = static_cast<int>(std::floor((at.x - origin_.x) / kCell));
    const int z = static_cast<int>(std::floor((at.z - origin_.y) / kCell));
    if (!(x >= 0 && z >= 0 && x < width_ && z < depth_)) return -1;
    return Index(x, z);
}

Vector3 NavGrid::Centre(int cell, float y) const {
    const float x = origin_.x + (static_cast<float>(cell % width_) + 0.5f) * kCell;
    const float z = origin_.y + (static_cast<float>(cell / width_) + 0.5f) * kCell;
    return {x, y, z};
}

bool NavGrid::Walkable(const Vector3& at) const {
    const int c = Cell(at);
    return c >= 0 && region_[static_cast<size_t>(c)] > 0;
}

int NavGrid::NearestIn(int cell, int region) const {
    const int cx = cell % width_, cz = cell / width_;
    const Box& box = regionBoxes_[static_cast<size_t>(region)];
    int best = -1;
    float bestDistance = 1e30f;
    auto consider = [&](int x, int z) {
        if (region_[static_cast<size_t>(Index(x, z))] != region) return;
        const float d = static_cast<float>((x - cx) * (x - cx) + (z - cz) * (z - cz));
        if (d < bestDistance) bestDistance = d, best = Index(x, z);
    };
    // Ring by ring outwards from the region's bounds, each ring clipped to them; a cell found in
    // one ring may be beaten by a nearer one a few rings on.
    const int first = std::max({0, box.x0 - cx, cx - box.x1, box.z0 - cz, cz - box.z1});
    const int most = std::max({cx - box.x0, box.x1 - cx, cz - box.z0, box.z1 - cz});
    for (int ring = first; ring <= most && static_cast<float>(ring) * static_cast<float>(ring) <= bestDistance; ++ring) {
        const int z0 = std::max(cz - ring, box.z0), z1 = std::min(cz + ring, box.z1);
        const int x0 = std::max(cx - ring, box.x0), x1 = std::min(cx + ring, box.x1);
        for (int z = z0; z <= z1; ++z) {
            if (z == cz - ring || z == cz + ring) {
                for (int x = x0; x <= x1; ++x) consider(x, z);
            } else {
                if (cx - ring >= box.x0) consider(cx - ring, z);
                if (ring > 0 && cx + ring <= box.x1) consider(cx + ring, z);
            }
        }
    }
    return best;
}

bool NavGrid::Clear(const Vector3& a, const Vector3& b) const {
    // Walks every cell the segment passes through (grid traversal in cell units).
    const float ax = (a.x - origin_.x) / kCell, az = (a.z - origin_.y) / kCell;
    const float bx = (b.x - origin_.x) / kCell, bz = (b.z - origin_.y) / kCell;
    int x = static_cast<int>(std::floor(ax)), z = static_cast<int>(std::floor(az));
    const int ex = static_cast<int>(std::floor(bx)), ez = static_cast<int>(std::floor(bz));
    const float dx = bx - ax, dz = bz - az;
    const int sx = dx > 0 ? 1 : -1, sz = dz > 0 ? 1 : -1;
    const float tdx = dx != 0 ? std::fabs(1.0f / dx) : 1e30f, tdz = dz != 0 ? std::fabs(1.0f / dz) : 1e30f;
    float tx = dx != 0 ? ((sx > 0 ? std::floor(ax) + 1 - ax : ax - std::floor(ax)) * tdx) : 1e30f;
    float tz = dz != 0 ? ((sz > 0 ? std::floor(az) + 1 - az : az - std::floor(az)) * tdz) : 1e30f;
    for (int guard = 0; guard < width_ + depth_ + 4; ++guard) {
        if (!Free(x, z)) return false;
        if (x == ex && z == ez) return true;
        if (std::fabs(tx - tz) < 1e-6f) {
            // Through a cell corner: both side cells must be free too.
            if (!Free(x + sx, z) || !Free(x, z + sz)) return false;
            tx += tdx, tz += tdz, x += sx, z += sz;
        } else if (tx < tz) {
            tx += tdx, x += sx;
        } else {
            tz += tdz, z += sz;
        }
    }
    return false;
}

int NavGrid::Successors(int cell, int from, Direction out[8]) const {
    const int x = cell % width_, z = cell / width_;
    int n = 0;
    if (from < 0) {
        for (int dz = -1; dz <= 1; ++dz)
            for (int dx = -1; dx <= 1; ++dx)
                if ((dx || dz) && (steps_[static_cast<size_t>(cell)] >> StepBit(dx, dz) & 1)) out[n++] = {dx, dz};
        return n;
    }
    // Only the steps no path through the parent reaches as cheaply (or more directly) without
    // this cell: ahead, and where a blocked cell beside the way in opens up beside the way on.
    const int dx = Sign(x - from % width_), dz = Sign(z - from / width_);
    if (dx && dz) {
        out[n++] = {dx, 0};
        out[n++] = {0, dz};
        out[n++] = {dx, dz};
    } else if (dx) {
        out[n++] = {dx, 0};
        for (int s : {-1, 1})
            if (Free(x, z + s) && !Free(x - dx, z + s)) out[n++] = {0, s}, out[n++] = {dx, s};
    } else {
        out[n++] = {0, dz};
        for (int s : {-1, 1})
            if (Free(x + s, z) && !Free(x + s, z - dz)) out[n++] = {s, 0}, out[n++] = {s, dz};
    }
    return n;
}

int NavGrid::Jump(int x, int z, int dx, int dz, int tx, int tz, int& steps) const {
    auto goalOnRow = [&](int row) { return row == tz ? tx : NavLines::kNone; };
    auto goalOnColumn = [&](int column) { return column == tx ? tz : NavLines::kNone; };
    if (!dz) {
        const int at = rows_.Scan(z, x, dx, goalOnRow(z));
        if (at == NavLines::kNone) return -1;
        steps = std::abs(at - x);
        return Index(at, z);
    }
    if (!dx) {
        const int at = columns_.Scan(x, z, dz, goalOnColumn(x));
        if (at == NavLines::kNone) return -1;
        steps = std::abs(at - z);
        return Index(x, at);
    }
    // Diagonally, a cell is a jump point where either straight run from it finds one.
    const unsigned bit = StepBit(dx, dz);
    for (steps = 1;; ++steps) {
        if (!(steps_[static_cast<size_t>(Index(x, z))] >> bit & 1)) return -1;
        x += dx, z += dz;
        if ((x == tx && z == tz) || rows_.Scan(z, x, dx, goalOnRow(z)) != NavLines::kNone ||
            columns_.Scan(x, z, dz, goalOnColumn(x)) != NavLines::kNone)
            return Index(x, z);
    }
}

bool NavGrid::FindPath(const Vector3& start, const Vector3& goal, NavPath& path) {
    path.corners.clear();
    path.complete = false;
    int from = Cell(start);
    if (from < 0) return false;
    // An agent pressed against a wall may stand in a blocked cell: set out from the nearest free one.
    if (region_[static_cast<size_t>(from)] == 0) {
        int32_t nearest = -1;
        for (int ring = 1; ring <= 4 && nearest < 0; ++ring)
            for (int dz = -ring; dz <= ring && nearest < 0; ++dz)
                for (int dx = -ring; dx <= ring && nearest < 0; ++dx)
                    if (Free(from % width_ + dx, from / width_ + dz)) nearest = Index(from % width_ + dx, from / width_ + dz);
        if (nearest < 0) return false;
        from = nearest;
    }
    const int region = region_[static_cast<size_t>(from)];
    int to = Cell(goal);
    Vector3 end = {goal.x, start.y, goal.z};
    path.complete = to >= 0 && region_[static_cast<size_t>(to)] == region;
    if (!path.complete) {
        to = NearestIn(to >= 0 ? to : Cell({std::clamp(goal.x, origin_.x, origin_.x + width_ * kCell - 1e-3f), 0,
                                            std::clamp(goal.z, origin_.y, origin_.y + depth_ * kCell - 1e-3f)}),
                       region);
        end = Centre(to, start.y);
    }

    // A* over jump points with the octile distance, cells of one query told apart by a stamp.
    if (++stamp_ == 0) {
        for (Node& n : nodes_) n.stamp = 0;
        stamp_ = 1;
    }
    const int tx = to % width_, tz = to / width_;
    // Slightly over the octile distance: among equal paths the search follows the one nearest
    // the goal instead of widening across open ground.
    auto estimate = [&](int x, int z) {
        const float dx = static_cast<float>(std::abs(x - tx)), dz = static_cast<float>(std::abs(z - tz));
        return (std::max(dx, dz) + (kDiagonal - 1) * std::min(dx, dz)) * 1.001f;
    };
    auto key = [](float f, int c) {
        uint32_t bits;
        std::memcpy(&bits, &f, sizeof bits);  // a non-negative float's bits order as it does
        return (static_cast<uint64_t>(bits) << 32) | static_cast<uint32_t>(c);
    };
    auto& open = open_;
    const auto later = std::greater<>();
    open.clear();
    Node* const nodes = nodes_.data();
    nodes[from] = {0, -1, stamp_};
    open.push_back(key(estimate(from % width_, from / width_), from));
    bool found = false;
    while (!open.empty()) {
        std::pop_heap(open.begin(), open.end(), later);
        const uint64_t top = open.back();
        open.pop_back();
        const int c = static_cast<int>(static_cast<uint32_t>(top));
        const uint32_t fBits = static_cast<uint32_t>(top >> 32);
        float f;
        std::memcpy(&f, &fBits, sizeof f);
        const float g = nodes[c].cost;
        const int x = c % width_, z = c / width_;
        if (f > g + estimate(x, z) + 1e-3f) continue;  // a stale entry
        if (c == to) {
            found = true;
            break;
        }
        Direction next[8];
        const int count = Successors(c, nodes[c].from, next);
        for (int i = 0; i < count; ++i) {
            const auto [dx, dz] = next[i];
            int steps = 0;
            const int j = Jump(x, z, dx, dz, tx, tz, steps);
            if (j < 0) continue;
            const float ng = g + static_cast<float>(steps) * (dx && dz ? kDiagonal : 1.0f);
            Node& node = nodes[j];
            if (node.stamp == stamp_ && node.cost <= ng) continue;
            node = {ng, c, stamp_};
            open.push_back(key(ng + estimate(j % width_, j / width_), j));
            std::push_heap(open.begin(), open.end(), later);
        }
    }
    if (!found) return false;

    // Cells back to the start, then pulled taut: keep a cell only where the line of sight breaks.
    std::vector<Vector3>& cells = cells_;
    cells.clear();
    for (int c = to;;) {
        cells.push_back(Centre(c, start.y));
        const int back = nodes[c].from;
        if (back < 0) break;
        // Jump points are joined by a straight or diagonal line of cells.
        const int sx = Sign(back % width_ - c % width_), sz = Sign(back / width_ - c / width_);
        for (int between = c + sz * width_ + sx; between != back; between += sz * width_ + sx)
            cells.push_back(Centre(between, start.y));
        c = back;
    }
    std::reverse(cells.begin(), cells.end());
    cells.front() = start;
    cells.back() = end;
    path.corners.push_back(start);
    size_t anchor = 0;
    while (anchor + 1 < cells.size()) {
        // The farthest cell in sight, found by doubling the reach and then halving it back.
        size_t far = anchor + 1, reach = 1;
        while (far + reach < cells.size() && Clear(cells[anchor], cells[far + reach])) far += reach, reach *= 2;
        while (reach > 1) {
            reach /= 2;
            if (far + reach < cells.size() && Clear(cells[anchor], cells[far + reach])) far += reach;
        }
        path.corners.push_back(cells[far]);
        anchor = far;
    }
    return true;
}

}  // namespace engine
