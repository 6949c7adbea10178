#pragma once
// Where an agent of one size can stand on one floor height: a fine grid over the level's static
// colliders, baked from their footprints grown by the agent's radius. Paths are found with A*
// over the free cells (8 neighbours, no corner cutting), jumping straight runs of open cells
// rather than visiting them one by one, and string-pulled to the few corners a walker needs. Free cells are labelled by connected region, so an unreachable destination is
// known at once and answered with the nearest point that can be reached.
#include <cstdint>
#include <vector>

#include "engine/core/Math.h"
#include "engine/physics/NavLines.h"

namespace engine {

struct NavPath {
    std::vector<Vector3> corners;  // from the start to the end, at the start's height
    bool complete = false;          // the end is the destination; otherwise the nearest reachable point
    float Length() const;
};

class NavGrid {
public:
    // A footprint on the ground plane: a convex outline (x, z) that blocks the agent.
    struct Obstacle {
        std::vector<Vector2> outline;
    };
    static constexpr float kCell = 0.25f;

    // `area` (min x, min z, max x, max z) bounds the level; cells whose centre lies within
    // `radius` of an obstacle's outline are blocked. The same inputs a second time in a process
    // give a copy of the grid they gave before.
    void Bake(const Vector4& area, const std::vector<Obstacle>& obstacles, float radius);

    // False only when the start is off the grid; a path that cannot reach `goal` ends nearest it.
    bool FindPath(const Vector3& start, const Vector3& goal, NavPath& path);
    bool Walkable(const Vector3& at) const;
    bool Contains(const Vector3& at) const { return Cell(at) >= 0; }
    Vector2 origin() const { return origin_; }
    int width() const { return width_; }
    int depth() const { return depth_; }

private:
    int Cell(const Vector3& at) const;
    Vector3 Centre(int cell, float y) const;
    bool Free(int x, int z) const { return x >= 0 && z >= 0 && x < width_ && z < depth_ && region_[Index(x, z)] > 0; }
    int Index(int x, int z) const { return z * width_ + x; }
    // The free cell nearest `cell` inside `region`, found ring by ring; -1 if none.
    int NearestIn(int cell, int region) const;
    // The segment between two points crosses only free cells.
    bool Clear(const Vector3& a, const Vector3& b) const;
    void Label();
    struct Cache;
    void BakeAnew(const Vector4& area, const std::vector<Obstacle>& obstacles, float radius);
    // Takes `from`'s baked cells, with fresh search scratch.
    void CopyBaked(const NavGrid& from);

    Vector2 origin_{0};
    int width_ = 0, depth_ = 0;
    std::vector<int32_t> region_;  // 0 blocked, else the connected region's number
    struct Box {
        int x0, z0, x1, z1;
    };
    std::vector<Box> regionBoxes_;  // cell bounds of each region, by number
    // Per cell, one bit per neighbour (row by row from -z, -x) that a step may reach: free and
    // without cutting a blocked corner. Baked once so the search tests a bit per neighbour.
    std::vector<uint8_t> steps_;
    NavLines rows_, columns_;  // free cells by row and by column, for the runs a search jumps
    void BakeSteps();
    // The directions a search goes on in from `cell`, entered from the cell `from` (-1 at the start).
    struct Direction {
        int dx, dz;
    };
    int Successors(int cell, int from, Direction out[8]) const;
    // The next cell from (x, z) on towards (dx, dz) where the search must turn or stop (-1 if a
    // blocked cell comes first), and how many steps away; the goal (tx, tz) is always one.
    int Jump(int x, int z, int dx, int dz, int tx, int tz, int& steps) const;
    // A* scratch, kept between queries; `stamp` marks which entries belong to the current one.
    struct Node {
        float cost;
        int32_t from;
        uint32_t stamp;
    };
    std::vector<Node> nodes_;
    // Open entries as one key each: the estimate's bits above the cell, so the smallest key is
    // the smallest estimate and, among equals, the lowest cell.
    std::vector<uint64_t> open_;
    std::vector<Vector3> cells_;
    uint32_t stamp_ = 0;
};

}  // namespace engine
