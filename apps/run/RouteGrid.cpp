/*
 * Searches a grid of free and blocked cells for a route and reduces it to a few way points. Find
 * turns both end points into cells, runs A* from the start until a free cell satisfies the
 * caller's test, walks the parent links back, and then drops the cells that ClearLine shows can be
 * skipped. Cells are stored row by row, and the y of a Vector2 holds the world's z throughout.
 * Searching changes nothing in the grid, so cells have to be blocked before Find is called.
 */
#include "RouteGrid.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <queue>

namespace runner {

using engine::Vector2;

RouteGrid::RouteGrid(float minX, float minZ, float cell, int columns, int rows)
    : minX_(minX), minZ_(minZ), cell_(cell), columns_(columns), rows_(rows),
      blocked_(static_cast<size_t>(columns) * static_cast<size_t>(rows), false) {}

// Inside is tested first because Index gives a wrong or out-of-range slot for a cell beyond the
// edges.
bool RouteGrid::Blocked(int column, int row) const { return !Inside(column, row) || blocked_[Index(column, row)]; }

void RouteGrid::CellOf(const Vector2& point, int& column, int& row) const {
    // With minX_ = -5 and cells of 0.5, x = -3.8 gives 2.4 and so column 2, while x = -9 gives -8
    // and is clamped to column 0. The clamp needs a grid of at least one column and one row.
    column = std::clamp(static_cast<int>(std::floor((point.x - minX_) / cell_)), 0, columns_ - 1);
    row = std::clamp(static_cast<int>(std::floor((point.y - minZ_) / cell_)), 0, rows_ - 1);
}

Vector2 RouteGrid::Centre(int column, int row) const {
    return {minX_ + (static_cast<float>(column) + 0.5f) * cell_, minZ_ + (static_cast<float>(row) + 0.5f) * cell_};
}

// The band a walker's body sweeps along the line: samples a quarter cell apart, each checked a
// little to either side, so a straightened leg never grazes a corner the grid route went round.
bool RouteGrid::ClearLine(int c0, int r0, int c1, int r1) const {
    const Vector2 a = Centre(c0, r0), b = Centre(c1, r1);
    const float length = glm::length(b - a);
    const int steps = std::max(1, static_cast<int>(std::ceil(length / (cell_ * 0.25f))));
    // Just under half a cell: the band is 0.9 of a cell wide, so a line down the middle of a row
    // does not touch the rows beside it.
    const float side = cell_ * 0.45f;
    for (int i = 0; i <= steps; ++i) {
        const Vector2 p = a + (b - a) * (static_cast<float>(i) / static_cast<float>(steps));
        for (const Vector2 offset : {Vector2(-side, -side), Vector2(side, -side), Vector2(-side, side), Vector2(side, side)}) {
            const Vector2 q = p + offset;
            const int c = static_cast<int>(std::floor((q.x - minX_) / cell_));
            const int r = static_cast<int>(std::floor((q.y - minZ_) / cell_));
            // The starting cell is exempt because the walker may stand in a blocked one.
            if ((c != c0 || r != r0) && Blocked(c, r)) return false;
        }
    }
    return true;
}

std::optional<std::vector<Vector2>> RouteGrid::Find(const Vector2& from, const Vector2& toward,
                                                    const std::function<bool(const Vector2&)>& arrives) const {
    int sc, sr, tc, tr;
    CellOf(from, sc, sr);
    CellOf(toward, tc, tr);
    // Cost in cells on an open grid, with diagonals at the square root of 2: 5 across and 2 along
    // gives 5 + 0.414 * 2, about 5.83. It never exceeds the real cost to the target cell.
    const auto heuristic = [&](int c, int r) {
        const float dx = static_cast<float>(std::abs(c - tc)), dz = static_cast<float>(std::abs(r - tr));
        return std::max(dx, dz) + (std::sqrt(2.0f) - 1.0f) * std::min(dx, dz);
    };
    const size_t count = blocked_.size();
    std::vector<float> cost(count, std::numeric_limits<float>::infinity());
    std::vector<int> parent(count, -1);
    std::vector<bool> closed(count, false);
    using Open = std::pair<float, int>;  // estimate, cell
    // std::greater puts the smallest estimate on top; the default order would put the largest
    // there.
    std::priority_queue<Open, std::vector<Open>, std::greater<>> open;
    const int start = Index(sc, sr);
    cost[start] = 0;
    open.push({heuristic(sc, sr), start});
    int goal = -1;
    while (!open.empty()) {
        const int at = open.top().second;
        open.pop();
        // A cell is pushed again whenever a cheaper way to it turns up, so older entries are
        // skipped here.
        if (closed[at]) continue;
        closed[at] = true;
        // Undoes Index: with 10 columns, cell 23 is column 3, row 2.
        const int c = at % columns_, r = at / columns_;
        // Only the start can be blocked here, as blocked neighbours are never pushed; it may be
        // left but not be the goal.
        if (!blocked_[at] && arrives(Centre(c, r))) {
            goal = at;
            break;
        }
        for (int dz = -1; dz <= 1; ++dz)
            for (int dx = -1; dx <= 1; ++dx) {
                if ((dx == 0 && dz == 0) || Blocked(c + dx, r + dz)) continue;
                // A diagonal step needs both cells beside it free, or the body would clip the
                // corner.
                if (dx != 0 && dz != 0 && (Blocked(c + dx, r) || Blocked(c, r + dz))) continue;
                const int next = Index(c + dx, r + dz);
                const float step = dx != 0 && dz != 0 ? std::sqrt(2.0f) : 1.0f;
                if (cost[at] + step >= cost[next]) continue;
                cost[next] = cost[at] + step;
                parent[next] = at;
                open.push({cost[next] + heuristic(c + dx, r + dz), next});
            }
    }
    if (goal < 0) return std::nullopt;

    std::vector<int> cells;
    // The start keeps parent -1, which ends the walk back.
    for (int at = goal; at >= 0; at = parent[at]) cells.push_back(at);
    std::reverse(cells.begin(), cells.end());
    // Pull the route straight: from each kept cell, reach along the route as far as the line from
    // it stays in clear sight (strides doubling, then halving), and keep the cell reached.
    std::vector<Vector2> points;
    size_t kept = 0;
    while (kept + 1 < cells.size()) {
        const int c0 = cells[kept] % columns_, r0 = cells[kept] / columns_;
        auto seen = [&](size_t at) { return at < cells.size() && ClearLine(c0, r0, cells[at] % columns_, cells[at] / columns_); };
        // The next cell is taken without a test, as the search already allowed that step; this
        // also makes every round advance. With 11 cells in clear sight from cell 0, `to` goes 1,
        // 2, 4, 8, then 16 is out of range, and halving adds 2 to end at 10.
        size_t to = kept + 1, stride = 1;
        while (seen(to + stride)) {
            to += stride;
            stride *= 2;
        }
        while (stride > 1) {
            stride /= 2;
            if (seen(to + stride)) to += stride;
        }
        points.push_back(Centre(cells[to] % columns_, cells[to] / columns_));
        kept = to;
    }
    // The start was already the goal, so its own centre is the only way point.
    if (points.empty()) points.push_back(Centre(cells.back() % columns_, cells.back() / columns_));
    return points;
}

}  // namespace runner
