#include "engine/physics/NavLines.h"

namespace engine {

void NavLines::Reset(int lines, int length) {
    // The margin before, the cells, and a margin after that a window may read past the last cell.
    stride_ = (kMargin + length + 2 * 64 + 63) / 64;
    bits_.assign(static_cast<size_t>(lines + 2) * static_cast<size_t>(stride_), 0);
}

uint64_t NavLines::Window(size_t row, int at) const {
    const int p = at + kMargin;
    const uint64_t* w = &bits_[row + static_cast<size_t>(p >> 6)];
    const int b = p & 63;
    return b ? (w[0] >> b) | (w[1] << (64 - b)) : w[0];
}

int NavLines::Scan(int line, int at, int dir, int goal) const {
    const size_t here = Row(line), before = Row(line - 1), after = Row(line + 1);
    if (dir > 0) {
        for (int p = at + 1;; p += 64) {
            const uint64_t free = Window(here, p);
            // A side cell free where the one a step back is blocked.
            const uint64_t opens = (Window(before, p) & ~Window(before, p - 1)) | (Window(after, p) & ~Window(after, p - 1));
            uint64_t stop = ~free | opens;
            if (goal != kNone && goal >= p && goal < p + 64) stop |= uint64_t{1} << (goal - p);
            if (!stop) continue;
            const int i = __builtin_ctzll(stop);
            return (free >> i & 1) ? p + i : kNone;
        }
    }
    for (int p = at - 1;; p -= 64) {
        // The window ends at p: bit 63 is the cell p, bit 0 the cell p - 63.
        const int low = p - 63;
        const uint64_t free = Window(here, low);
        const uint64_t opens = (Window(before, low) & ~Window(before, low + 1)) | (Window(after, low) & ~Window(after, low + 1));
        uint64_t stop = ~free | opens;
        if (goal != kNone && goal <= p && goal > p - 64) stop |= uint64_t{1} << (goal - low);
        if (!stop) continue;
        const int i = 63 - __builtin_clzll(stop);
        return (free >> i & 1) ? low + i : kNone;
    }
}

}  // namespace engine
