#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <queue>
#include <random>
#include <vector>

#include "engine/physics/NavGrid.h"
#include "support/CaseName.h"

namespace {

using namespace engine;

// A field of random rectangles on a grid of width x depth cells; each query's answer is checked
// against a plain search over every cell.
struct FieldCase {
    const char* name;
    int width, depth;
    int blocks;
    int longest;  // a rectangle's longer side, in cells
    bool thin;    // walls one cell thick rather than blocks
    unsigned seed;
};

const FieldCase kFields[] = {
    {"open ground wider than a word", 150, 90, 14, 12, false, 1},
    {"crowded small blocks", 40, 40, 170, 3, false, 2},
    {"long thin walls", 130, 70, 40, 40, true, 3},
    {"walls closing off rooms", 70, 140, 60, 50, true, 4},
};

constexpr float kCell = NavGrid::kCell;

struct Field {
    NavGrid grid;
    int width, depth;
    std::vector<char> free;

    explicit Field(const FieldCase& c) : width(c.width), depth(c.depth) {
        std::mt19937 rng(c.seed);
        std::vector<NavGrid::Obstacle> obstacles;
        for (int i = 0; i < c.blocks; ++i) {
            int w = 1 + static_cast<int>(rng() % static_cast<unsigned>(c.longest));
            int d = c.thin ? 1 : 1 + static_cast<int>(rng() % static_cast<unsigned>(c.longest));
            if (rng() % 2) std::swap(w, d);
            const float x = static_cast<float>(rng() % static_cast<unsigned>(width)) * kCell;
            const float z = static_cast<float>(rng() % static_cast<unsigned>(depth)) * kCell;
            const float x1 = x + static_cast<float>(w) * kCell, z1 = z + static_cast<float>(d) * kCell;
            obstacles.push_back({{{x, z}, {x1, z}, {x1, z1}, {x, z1}}});
        }
        grid.Bake({0, 0, static_cast<float>(width) * kCell, static_cast<float>(depth) * kCell}, obstacles, 0.01f);
        for (int z = 0; z < depth; ++z)
            for (int x = 0; x < width; ++x) free.push_back(grid.Walkable(Centre(x, z)));
    }
    static Vector3 Centre(int x, int z) { return {(static_cast<float>(x) + 0.5f) * kCell, 0, (static_cast<float>(z) + 0.5f) * kCell}; }
    bool Free(int x, int z) const { return x >= 0 && z >= 0 && x < width && z < depth && free[static_cast<size_t>(z * width + x)]; }

    // Shortest distance in cells from (sx, sz) to every cell: eight steps, none across a blocked corner.
    std::vector<double> Distances(int sx, int sz) const {
        std::vector<double> best(free.size(), 1e30);
        using Entry = std::pair<double, int>;
        std::priority_queue<Entry, std::vector<Entry>, std::greater<>> open;
        best[static_cast<size_t>(sz * width + sx)] = 0;
        open.push({0, sz * width + sx});
        while (!open.empty()) {
            const auto [d, c] = open.top();
            open.pop();
            if (d > best[static_cast<size_t>(c)]) continue;
            const int x = c % width, z = c / width;
            for (int dz = -1; dz <= 1; ++dz)
                for (int dx = -1; dx <= 1; ++dx) {
                    if ((!dx && !dz) || !Free(x + dx, z + dz) || !Free(x + dx, z) || !Free(x, z + dz)) continue;
                    const double nd = d + (dx && dz ? std::sqrt(2.0) : 1.0);
                    const size_t n = static_cast<size_t>((z + dz) * width + x + dx);
                    if (nd < best[n]) best[n] = nd, open.push({nd, static_cast<int>(n)});
                }
        }
        return best;
    }

    // Every point along the segment, sampled finely, stands on a free cell.
    bool Walkable(const Vector3& a, const Vector3& b) const {
        const int samples = 1 + static_cast<int>(glm::length(b - a) / kCell * 16);
        for (int i = 0; i <= samples; ++i)
            if (!grid.Walkable(a + (b - a) * (static_cast<float>(i) / static_cast<float>(samples)))) return false;
        return true;
    }
};

class Fields : public ::testing::TestWithParam<FieldCase> {};

}  // namespace

TEST_P(Fields, PathsAreWalkableAsShortAsTheGridAllowsAndFindEveryReachableGoal) {
    Field field(GetParam());
    std::mt19937 rng(GetParam().seed + 100);
    auto freeCell = [&] {
        for (;;) {
            const int x = static_cast<int>(rng() % static_cast<unsigned>(field.width));
            const int z = static_cast<int>(rng() % static_cast<unsigned>(field.depth));
            if (field.Free(x, z)) return std::pair{x, z};
        }
    };
    int reachable = 0, unreachable = 0;
    NavPath path;
    for (int query = 0; query < 40; ++query) {
        const auto [sx, sz] = freeCell();
        const auto [gx, gz] = freeCell();
        const Vector3 start = Field::Centre(sx, sz), goal = Field::Centre(gx, gz);
        const std::vector<double> distance = field.Distances(sx, sz);
        const double shortest = distance[static_cast<size_t>(gz * field.width + gx)];
        SCOPED_TRACE(::testing::Message() << "from (" << sx << ", " << sz << ") to (" << gx << ", " << gz << ")");

        ASSERT_TRUE(field.grid.FindPath(start, goal, path));
        ASSERT_GE(path.corners.size(), 1u);
        EXPECT_EQ(path.corners.front(), start);
        for (size_t i = 1; i < path.corners.size(); ++i)
            EXPECT_TRUE(field.Walkable(path.corners[i - 1], path.corners[i])) << "leg " << i;
        EXPECT_EQ(path.complete, shortest < 1e29);
        if (shortest < 1e29) {
            ++reachable;
            EXPECT_EQ(path.corners.back(), goal);
            // The search may trade a thousandth of the length for going straight at the goal.
            EXPECT_LE(path.Length(), static_cast<float>(shortest) * kCell * 1.001f + 1e-4f);
            continue;
        }
        ++unreachable;
        // Otherwise it ends on the reachable cell nearest the goal.
        const Vector3 end = path.corners.back();
        const int ex = static_cast<int>(end.x / kCell), ez = static_cast<int>(end.z / kCell);
        EXPECT_LT(distance[static_cast<size_t>(ez * field.width + ex)], 1e29);
        int nearest = 1 << 30;
        for (int z = 0; z < field.depth; ++z)
            for (int x = 0; x < field.width; ++x)
                if (distance[static_cast<size_t>(z * field.width + x)] < 1e29)
                    nearest = std::min(nearest, (x - gx) * (x - gx) + (z - gz) * (z - gz));
        EXPECT_EQ((ex - gx) * (ex - gx) + (ez - gz) * (ez - gz), nearest);
    }
    EXPECT_GT(reachable, 10) << "a field the queries mostly cross";
    if (GetParam().thin) EXPECT_GT(unreachable, 0) << "walls that shut some goals off";
}

INSTANTIATE_TEST_SUITE_P(Navigation, Fields, ::testing::ValuesIn(kFields), testing_support::CaseName());

namespace {

// Walkability of every cell of a grid, with the path across it.
std::vector<Vector3> Print(NavGrid& grid) {
    std::vector<Vector3> print;
    for (int z = 0; z < grid.depth(); ++z)
        for (int x = 0; x < grid.width(); ++x)
            if (grid.Walkable(Field::Centre(x, z))) print.push_back(Field::Centre(x, z));
    NavPath path;
    grid.FindPath({0.1f, 0, 2.5f}, {4.9f, 0, 2.5f}, path);
    print.insert(print.end(), path.corners.begin(), path.corners.end());
    return print;
}

// Bakes from the same inputs are taken from earlier ones; each input below differs from the wall
// in one respect and must not be given the wall's grid, nor the wall another's.
TEST(NavGridBakes, AgainFromTheSameInputsMatchTheFirstAndAnyChangedInputIsBakedAnew) {
    const Vector4 area{0, 0, 5, 5};
    const std::vector<NavGrid::Obstacle> wall = {{{{2, 0}, {3, 0}, {3, 4}, {2, 4}}}};
    NavGrid grid;
    grid.Bake(area, wall, 0.3f);
    const std::vector<Vector3> first = Print(grid);
    struct Other {
        Vector4 area;
        std::vector<NavGrid::Obstacle> obstacles;
        float radius;
    };
    const Other others[] = {
        {area, {}, 0.3f},
        {area, wall, 0.6f},
        {{0, 0, 5, 6}, wall, 0.3f},
        {area, {{{{2, 1}, {3, 1}, {3, 5}, {2, 5}}}}, 0.3f},
    };
    for (const Other& o : others) {
        NavGrid fresh;
        fresh.Bake(o.area, o.obstacles, o.radius);
        EXPECT_NE(Print(fresh), first);
    }
    NavGrid again;
    again.Bake(area, wall, 0.3f);
    EXPECT_EQ(Print(again), first);
    // More distinct grids than are kept: the wall's is then baked anew, to the same cells.
    for (int i = 0; i < 10; ++i) {
        NavGrid other;
        other.Bake(area, {}, 0.1f + 0.01f * static_cast<float>(i));
    }
    again.Bake(area, wall, 0.3f);
    EXPECT_EQ(Print(again), first);
    grid.Bake(area, {}, 0.3f);
    grid.Bake(area, wall, 0.3f);
    EXPECT_EQ(Print(grid), first);
}

}  // namespace
