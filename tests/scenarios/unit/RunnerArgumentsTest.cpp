/*
 * Runs the command line entry point in-process with one bad argument at a time and checks that it
 * gives up with a usage error. A temporary folder holds the scripts and the named pipe the cases
 * point at, so it has to exist before the case table is built and outlive the loop. Each case goes
 * through Main with its own pair of string streams, which lets the exit status, the error text and
 * the silence of standard output be checked separately.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "Runner.h"
#include "ScriptParser.h"

namespace {

namespace fs = std::filesystem;

// Owns a fresh folder for one test: the destructor removes it with everything inside, also when an
// ASSERT returns early.
struct TempFolder {
    fs::path path;
    TempFolder() {
        // mkdtemp overwrites the six X characters in place, so the pattern has to be a writable
        // string and is copied to path only afterwards.
        std::string pattern = (fs::temp_directory_path() / "runner-args-XXXXXX").string();
        if (!mkdtemp(pattern.data())) std::abort();
        path = pattern;
    }
    ~TempFolder() { fs::remove_all(path); }
};

// Each of these is refused before anything runs: exit status 2 and a message saying what is wrong.
TEST(RunnerArguments, NumbersAndScriptsThatCannotBeRunAreUsageErrors) {
    TempFolder dir;
    // The stream is a temporary that closes at the end of its statement, so the text is on disk
    // before the path is returned.
    auto script = [&](const std::string& name, const std::string& text) {
        std::ofstream(dir.path / name) << text;
        return (dir.path / name).string();
    };
    // Opening a pipe for reading normally blocks until a writer appears, so a runner that opened
    // it before checking its type would hang here.
    ASSERT_EQ(::mkfifo((dir.path / "pipe.script").c_str(), 0644), 0);
    // The --dt 0.0001 with --seconds 100000 case has two values that pass alone, but together they
    // ask for 100000 / 0.0001 = 1000000000 frames, ten times the limit. The last script is one
    // byte over maxBytes.
    struct Case {
        std::vector<std::string> args;
        std::string says;
    } cases[] = {
        {{"--seconds", "inf"}, "--seconds expects a number, not \"inf\""},
        {{"--seconds", "nan"}, "--seconds expects a number, not \"nan\""},
        {{"--seconds", "1e300"}, "--seconds is from 0 to"},
        {{"--seconds", "-1"}, "--seconds is from 0 to"},
        {{"--frames", "1e300"}, "--frames is from 0 to"},
        {{"--frames", "-1"}, "--frames is from 0 to"},
        {{"--dt", "1e-300"}, "--dt is from 0.0001 to 1"},
        {{"--dt", "nan"}, "--dt expects a number, not \"nan\""},
        {{"--dt", "0.0001", "--seconds", "100000"}, "--seconds at this --dt runs more than 100000000 frames"},
        {{"--script", script("long.script", "wait 1e300s\n")}, "long.script:1: a wait in seconds is from 0 to"},
        {{"--script", script("nan.script", "wait 1f\nwait nans\n")}, "nan.script:2: \"nans\" is not a wait"},
        {{"--script", script("frames.script", "wait 1e300f\n")}, "frames.script:1: a wait in frames is from 0 to"},
        {{"--script", script("axis.script", "axis touch:Horizontal nan\n")}, "axis.script:1: \"nan\" is not a number"},
        {{"--script", script("pointer.script", "pointer 1 inf\n")}, "pointer.script:1: \"inf\" is not a number"},
        {{"--script", script("teleport.script", "teleport Player 1 nan 3\n")}, "teleport.script:1: \"nan\" is not a number"},
        {{"--script", script("far.script", "teleport Player 1 1e300 3\n")}, "far.script:1: \"1e300\" is past the range of a float"},
        {{"--script", script("count.script", "expect-count Player nan\n")}, "count.script:1: a count expects a number, not \"nan\""},
        {{"--script", script("half.script", "expect-count Player 1.5\n")}, "half.script:1: a count is a whole number, not 1.5"},
        {{"--script", dir.path.string()}, dir.path.string() + ": is a folder, not a file"},
        {{"--script", "/dev/zero"}, "/dev/zero: is a character device, not a file"},
        {{"--script", (dir.path / "pipe.script").string()}, "pipe.script: is a named pipe, not a file"},
        {{"--script", script("huge.script", std::string(runner::ScriptParser::maxBytes + 1, '#'))},
         "huge.script: larger than 1048576 bytes"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args[0] + " " + c.args[1]);
        // The content name comes first in every run, yet the expected message is about the case's
        // own argument.
        std::vector<std::string> args = {"--content", "no-such-content"};
        args.insert(args.end(), c.args.begin(), c.args.end());
        std::ostringstream out, err;
        EXPECT_EQ(runner::Runner::Main(args, out, err), 2);
        // Only a part is searched for, because script messages also carry the temporary folder's
        // path.
        EXPECT_NE(err.str().find(c.says), std::string::npos) << err.str();
        EXPECT_EQ(out.str(), "");
    }
}

}  // namespace
