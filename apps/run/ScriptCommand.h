#pragma once
// One line of an input script, parsed. Every command acts at the current frame; only `wait` lets
// frames pass.
#include <string>
#include <vector>

#include "InputName.h"

namespace runner {

struct ScriptCommand {
    enum class Kind { Wait, Press, Hold, Release, Axis, Pointer, Click, PointerAt, Tap, Enter, Exit, Call, Set, Teleport, Load,
                      Dump, Expect, ExpectScene, ExpectLog, ExpectCount,
                      Mark, ExpectNoLog, WaitUntil, ExpectAudio, ExpectAbsent, Capture, ExpectHost, Reward, ExpectStore,
                      ExpectFile, Restart, WalkTo, LookAt, Repeat };
    Kind kind = Kind::Wait;
    int line = 0;
    std::string file;  // the script it was read from (an included one names its own)
    std::string text;  // the line as written, for messages

    std::string object;     // a name, a path "Parent/Child", or "*"
    std::string component;  // Component of `Component.member`
    std::string member;     // a method, or a field with an optional path into its value ("clip.name")
    std::string value;      // argument, value, scene, log text, host request, clip or file path
    std::string op;         // a comparison, an audio event kind or a file check
    std::string name;       // capture's name; expect-store's key
    InputName input;
    std::vector<double> numbers;  // axis value, pointer motion, tap point, teleport position and yaw, walk-to point or reach
    std::vector<ScriptCommand> body;  // repeat's commands, played round after round
    long frames = -1;             // wait (and wait-until's timeout) in frames, or
    double seconds = 0.0;         // in seconds
};

}  // namespace runner
