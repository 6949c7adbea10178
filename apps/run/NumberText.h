#pragma once
// Numbers written on the runner's command line and in its scripts, checked one way for every
// option and command: the whole text must be a finite number (no nan, no inf, nothing that only
// reads as infinity) within the range the caller names. A fault throws std::invalid_argument
// saying what was expected, which the parser turns into a usage error.
#include <string>

namespace runner {

// The longest run and the longest wait: about 19 days of frames at 60 a second, and 11 days of
// seconds. Frame times run from 0.1 ms to 1 s, so a wait in seconds never counts past a long.
inline constexpr long kMaxFrames = 100'000'000;
inline constexpr double kMaxSeconds = 1'000'000.0;
inline constexpr double kMinFrameTime = 1e-4;
inline constexpr double kMaxFrameTime = 1.0;

class NumberText {
public:
    // Any finite number; `what` names it in the message ("--dt", "a wait"), if given.
    static double Finite(const std::string& text, const std::string& what = {});
    // A finite number that a float holds (an axis value, a motion, a position).
    static float Float(const std::string& text, const std::string& what = {});
    // A finite number from `min` to `max`.
    static double InRange(const std::string& text, double min, double max, const std::string& what);
    // A whole number from `min` to `max` (both well inside what a double holds exactly).
    static long Whole(const std::string& text, long min, long max, const std::string& what);
};

}  // namespace runner
