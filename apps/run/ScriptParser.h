#pragma once
// Reads an input script: one command a line, `#` starts a comment line, a name with spaces is
// written in double quotes ("Play Button"). The last argument of call, set and expect, and the
// argument of click, pointer-at, enter, exit, load, expect-scene and expect-log, run to the end of the line.
// `include FILE` reads another script's commands in its place (FILE from the including file's folder);
// `repeat FILE until OBJECT Component.field OP VALUE` keeps them as a body played until the condition holds.
#include <stdexcept>
#include <string>
#include <vector>

#include "ScriptCommand.h"

namespace runner {

class ScriptError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class ScriptParser {
public:
    // Throws ScriptError "FILE:LINE: what" at the first line that is not a command.
    static std::vector<ScriptCommand> Parse(const std::string& text, const std::string& fileName);
    // The longest script read: a long playthrough is a few hundred lines.
    static constexpr size_t maxBytes = 1 << 20;
    // The same for a file; one that cannot be read, is not a regular file or is longer than
    // maxBytes throws ScriptError too.
    static std::vector<ScriptCommand> ParseFile(const std::string& path);
};

}  // namespace runner
