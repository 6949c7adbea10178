#pragma once
// A coarse walkability grid over the ground plane (x, z) and the shortest route across it: A* over
// eight neighbours that never cuts a blocked corner, then pulled straight wherever a line between
// two points of the route crosses only free cells. The runner's walk-to fills it from the scene's
// solid colliders; tests fill it by hand.
#include <functional>
#include <optional>
#include <vector>

#include "engine/core/Math.h"

namespace runner {

class RouteGrid {
public:
    // Cells of `cell` metres from (minX, minZ), `columns` along x and `rows` along z, all free.
    RouteGrid(float minX, float minZ, float cell, int columns, int rows);

    int columns() const { return columns_; }
    int rows() const { return rows_; }
    float cell() const { return cell_; }

    void Block(int column, int row) { blocked_[Index(column, row)] = true; }
    bool Blocked(int column, int row) const;  // outside the grid counts as blocked
    bool Inside(int column, int row) const { return column >= 0 && row >= 0 && column < columns_ && row < rows_; }
    // The cell holding a point (clamped to the grid) and a cell's centre.
    void CellOf(const engine::Vector2& point, int& column, int& row) const;
    engine::Vector2 Centre(int column, int row) const;

    // Way points from `from` to a free cell for which `arrives` holds (given the cell's centre),
    // nearest to `toward` first: the centres of the corners of the route, the last one the goal
    // cell's. Nothing when no such cell can be reached. A start in a blocked cell (a player
    // touching a wall) leaves through its free neighbours.
    std::optional<std::vector<engine::Vector2>> Find(const engine::Vector2& from, const engine::Vector2& toward,
                                                     const std::function<bool(const engine::Vector2&)>& arrives) const;

private:
    int Index(int column, int row) const { return row * columns_ + column; }
    bool ClearLine(int c0, int r0, int c1, int r1) const;

    float minX_, minZ_, cell_;
    int columns_, rows_;
    std::vector<bool> blocked_;
};

}  // namespace runner
