#pragma once
// The free cells of a grid packed one bit per cell, line by line (rows, or columns for a grid
// read across), so a straight run over open ground is scanned 64 cells at a time. Lines carry a
// blocked margin on every side: a scan stops at the grid's edge without a bounds test.
#include <cstddef>
#include <cstdint>
#include <vector>

namespace engine {

class NavLines {
public:
    static constexpr int kNone = -1 << 30;

    // `lines` lines of `length` cells each; all blocked until Free().
    void Reset(int lines, int length);
    void Free(int line, int at) { Word(line, at) |= uint64_t{1} << Bit(at); }

    // Walking from `at` along `line` one cell at a time in `dir` (+1 or -1): the first cell
    // where a side line opens up (free beside it, blocked one step back) or that is `goal`, or
    // kNone if a blocked cell comes first. `goal` is a position on this line, or kNone.
    int Scan(int line, int at, int dir, int goal) const;

private:
    static constexpr int kMargin = 64;  // blocked cells before each line's first
    static int Bit(int at) { return (at + kMargin) & 63; }
    uint64_t& Word(int line, int at) { return bits_[Row(line) + static_cast<size_t>((at + kMargin) >> 6)]; }
    size_t Row(int line) const { return static_cast<size_t>(line + 1) * static_cast<size_t>(stride_); }
    // 64 cells from `at` on: bit i is the cell at + i.
    uint64_t Window(size_t row, int at) const;

    int stride_ = 0;  // words per line
    std::vector<uint64_t> bits_;  // lines -1 .. lines, all blocked at either end
};

}  // namespace engine
