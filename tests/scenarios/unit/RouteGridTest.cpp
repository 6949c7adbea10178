/*
 * Draws small text maps into a RouteGrid, asks Find for a route and checks the result by its
 * geometry rather than by exact waypoints, so any route that is short, has few corners and stays
 * on free cells passes. The predicate given to Find decides where a route may end, which lets the
 * same map be tried with a wide and a narrow reach.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "RouteGrid.h"

using engine::Vector2;
using runner::RouteGrid;

namespace {

// A map drawn in text: '#' blocked, 'S' start, 'G' goal, '.' free; row 0 is the first line, cells
// are 1 m from (0, 0).
struct Map {
    RouteGrid grid;
    Vector2 start{0}, goal{0};
};

Map Draw(const std::vector<std::string>& lines) {
    // The first line sets the width for the whole grid, so a map needs at least one line, and none
    // longer than the first.
    Map m{RouteGrid(0, 0, 1, static_cast<int>(lines[0].size()), static_cast<int>(lines.size()))};
    for (int r = 0; r < static_cast<int>(lines.size()); ++r)
        for (int c = 0; c < static_cast<int>(lines[r].size()); ++c) {
            const char ch = lines[r][c];
            // Only '#' blocks: the cells of S and G stay free.
            if (ch == '#') m.grid.Block(c, r);
            if (ch == 'S') m.start = m.grid.Centre(c, r);
            if (ch == 'G') m.goal = m.grid.Centre(c, r);
        }
    return m;
}

// Every leg of the route, sampled finely, stays on free cells.
bool LegsStayFree(const RouteGrid& grid, Vector2 from, const std::vector<Vector2>& route) {
    for (const Vector2& to : route) {
        // Both ends are sampled too. On a 9.2 m leg the samples are about 9 cm apart, well below
        // the 1 m cell.
        for (int i = 0; i <= 100; ++i) {
            const Vector2 p = from + (to - from) * (static_cast<float>(i) / 100.0f);
            int c, r;
            grid.CellOf(p, c, r);
            if (grid.Blocked(c, r)) return false;
        }
        from = to;
    }
    return true;
}

// The route leaves out the start, so the first leg is measured from `from`.
float Length(Vector2 from, const std::vector<Vector2>& route) {
    float total = 0;
    for (const Vector2& to : route) {
        total += glm::length(to - from);
        from = to;
    }
    return total;
}

TEST(RouteGrid, GoesRoundWallsThroughTheDoorOnFreeCellsOnly) {
    struct Case {
        const char* what;
        std::vector<std::string> map;
        size_t mostCorners;
        float mostLength;
    };
    // The goal counts as a corner, so a straight route has one. In the open field it runs from (0,
    // 0) to (9, 2), which is 9.22 m, just under the limit of 9.3.
    const Case cases[] = {
        {"an open field is one straight leg", {"S.........", "..........", ".........G"}, 1, 9.3f},
        {"through the door of a wall",
         {"S....#....", ".....#....", "..........", ".....#....", ".....#...G"}, 3, 10.5f},
        {"round the end of a wall, not through a diagonal gap",
         {"S..#......", "...#......", "...#......", "...#..#...", "......#..G", "....##...."}, 5, 14.0f},
        {"into a pocket whose mouth faces away",
         {"S.........", "..######..", "..#G...#..", "..#....#..", "..####.#..", ".........."}, 6, 16.5f},
    };
    for (const Case& c : cases) {
        Map m = Draw(c.map);
        const Vector2 goal = m.goal;
        auto route = m.grid.Find(m.start, goal, [&](const Vector2& p) { return glm::length(p - goal) < 0.1f; });
        ASSERT_TRUE(route) << c.what;
        // Tighter than the 0.1 m the predicate accepts: the route ends on the centre of the goal's
        // cell.
        EXPECT_LT(glm::length(route->back() - goal), 0.01f) << c.what;
        EXPECT_TRUE(LegsStayFree(m.grid, m.start, *route)) << c.what;
        EXPECT_LE(route->size(), c.mostCorners) << c.what;
        EXPECT_LE(Length(m.start, *route), c.mostLength) << c.what;
    }
}

TEST(RouteGrid, StopsAtTheFirstCellWithinReachAndRefusesAGoalItCannotReach) {
    // The goal stands inside a block: the route ends beside it.
    Map m = Draw({"S.........", "......###.", "......#G#.", "......###."});
    const Vector2 goal = m.goal;
    auto beside = m.grid.Find(m.start, goal, [&](const Vector2& p) { return glm::length(p - goal) <= 2.0f; });
    ASSERT_TRUE(beside);
    EXPECT_LE(glm::length(beside->back() - goal), 2.0f);
    // The nearest free cells outside the block, such as column 5 of the goal's row, are exactly 2
    // m from the goal in column 7. With a reach of 0.1 m only the enclosed goal cell would do, so
    // the last search finds nothing.
    EXPECT_GT(glm::length(beside->back() - goal), 1.9f);
    EXPECT_TRUE(LegsStayFree(m.grid, m.start, *beside));

    // Walled in: no way.
    EXPECT_FALSE(m.grid.Find(m.start, goal, [&](const Vector2& p) { return glm::length(p - goal) < 0.1f; }));
}

// The start is blocked after drawing, and the cell below it is its only free neighbour.
TEST(RouteGrid, LeavesABlockedStartThroughAFreeNeighbour) {
    Map m = Draw({"#S#.....", "#.#.....", "#......G"});
    m.grid.Block(1, 0);  // the walker's cell counts as wall: it leans on one
    const Vector2 goal = m.goal;
    auto route = m.grid.Find(m.start, goal, [&](const Vector2& p) { return glm::length(p - goal) < 0.1f; });
    ASSERT_TRUE(route);
    EXPECT_LT(glm::length(route->back() - goal), 0.01f);
    // Out of the wall's cell first, then on free cells only.
    EXPECT_TRUE(LegsStayFree(m.grid, route->front(), *route));
}

}  // namespace
