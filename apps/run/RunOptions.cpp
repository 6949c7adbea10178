/*
 * Turns the command line into a RunOptions value and holds the two help texts. Parse goes through
 * the arguments once, converting and range-checking each value as it meets it, and leaves the
 * rules that involve several options until the end. Bad input is reported as std::invalid_argument
 * with a message naming the option, so the caller gets either a complete set of options or an
 * exception. Nothing is opened or run here: paths, scene names and dump targets are kept as plain
 * text.
 */
#include "RunOptions.h"

#include "NumberText.h"

#include <charconv>
#include <stdexcept>

namespace runner {

namespace {

// Reads a whole argument as a T, independent of the locale. from_chars skips no spaces and takes
// no plus sign, and accepts a minus only for signed types, so "-1" is refused for a uint32_t.
template <class T>
T Number(const std::string& option, const std::string& text) {
    T value{};
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Both tests are needed: "12x" converts to 12 without an error but stops before the x. Empty
    // text and a value too large for T set the error code.
    if (ec != std::errc() || end != text.data() + text.size())
        throw std::invalid_argument(option + " expects a number, not \"" + text + "\"");
    return value;
}

bool HostKind(const std::string& text) {
    // Any other word is refused, so a misspelt kind cannot quietly run without a host.
    if (text != "none" && text != "record") throw std::invalid_argument("--host is none or record, not \"" + text + "\"");
    return text == "record";
}

std::pair<std::string, int> StoreValue(const std::string& text) {
    const size_t equals = text.find('=');
    // An equals sign in first place would mean an empty key.
    if (equals == std::string::npos || equals == 0)
        throw std::invalid_argument("--store expects KEY=VALUE, not \"" + text + "\"");
    // Splits at the first equals sign: "volume=3" gives the key volume and 3, while "a=b=3" fails
    // because "b=3" is not a number. The key goes into the option name so that the message tells
    // which of several --store values was wrong.
    return {text.substr(0, equals), Number<int>("--store " + text.substr(0, equals), text.substr(equals + 1))};
}

}  // namespace

const char* RunOptions::Help() {
    // The adjacent literals join into one constant string, so the pointer stays valid for the
    // whole run and must not be freed. The text is written by hand: an option or command added
    // elsewhere shows up only when it is added here too.
    return "Plays a scene headless with a scripted player and prints one JSON line per event.\n"
           "  --content DIR       the build list and scenes (default content)\n"
           "  --start SCENE       the first scene (default 0): a name, an index, name:X or index:N\n"
           "  --script FILE       the input script, one command a line\n"
           "  --frames N, --seconds S  run at least this long (default: the script's length)\n"
           "  --dt SECONDS        the frame time (default 1/60)\n"
           "  --seed N            the engine's random seed (default 1)\n"
           "  --load-frames N     the least frames an asynchronous load takes\n"
           "  --dump OBJECT[:Component]  print an object's state after the last frame\n"
           "  --quiet             no audio events\n"
           "  --host none|record  no host (default), or one that takes and prints every request\n"
           "  --store KEY=VALUE   a whole number in the settings store before the first scene\n"
           "  --data DIR          keep the game's files (settings, saves) in DIR between runs;\n"
           "                      without it every run starts from a fresh, empty data folder\n"
           "  --list              print every object of the start scene and exit\n"
           "Script commands:\n"
           "  wait 2.5s | wait 12f, press|hold|release INPUT, axis AXIS VALUE, pointer DX DY,\n"
           "  click NAME, enter|exit NAME, call OBJECT Component.Method [ARG], set OBJECT Component.field VALUE,\n"
           "  teleport OBJECT X Y Z [YAW], load INDEX|NAME, dump OBJECT [Component], restart,\n"
           "  expect OBJECT Component.field OP VALUE, wait-until OBJECT Component.field OP VALUE [TIMEOUT],\n"
           "  capture NAME OBJECT Component.field (then $NAME as a VALUE), expect-scene INDEX|NAME,\n"
           "  expect-log TEXT, mark, expect-no-log TEXT, expect-audio OBJECT play|oneshot|stop|pause|unpause|end [CLIP],\n"
           "  expect-count NAME N, expect-absent OBJECT[:Component], expect-host REQUEST, reward,\n"
           "  expect-store KEY OP VALUE, expect-file PATH exists|missing|bytes N,\n"
           "  walk-to OBJECT [within METRES] | walk-to X Z, look-at OBJECT, include FILE,\n"
           "  repeat FILE until OBJECT Component.field OP VALUE\n"
           "Engine state reads as components of any object: RenderSettings, Time, AudioListener, Cursor,\n"
           "Screen, QualitySettings, Application, Debug.\n";
}

const char* RunOptions::Usage() {
    // The short form of the same options; keep it in step with Help and with the chain in Parse.
    return "usage: run [--content DIR] [--start SCENE] [--script FILE] [--frames N | --seconds S]\n"
           "           [--dt SECONDS] [--seed N] [--load-frames N] [--dump OBJECT[:Component]]... [--quiet]\n"
           "           [--host none|record] [--store KEY=VALUE]... [--data DIR]\n"
           "       run --list [--content DIR] [--start SCENE]\n"
           "       run --help\n"
           "  SCENE is a name or a build index; name:X or index:N where both could be meant\n";
}

RunOptions RunOptions::Parse(const std::vector<std::string>& args) {
    RunOptions o;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // Returns at once, so later arguments are not looked at and the combined checks are
        // skipped. A bad argument before --help still throws.
        if (a == "--help") {
            o.help = true;
            return o;
        }
        // Takes the argument after the option and moves `i` onto it, so the loop's own increment
        // then passes both. It must be called once for each option that has a value, and not at
        // all for a flag. The text is taken as it stands, even when it begins with dashes.
        auto value = [&]() -> const std::string& {
            if (i + 1 >= args.size()) throw std::invalid_argument(a + " needs a value");
            return args[++i];
        };
        // An option given twice keeps its last value, except --dump and --store, which collect
        // theirs in the order given.
        if (a == "--content") o.content = value();
        else if (a == "--start") o.start = value();
        else if (a == "--script") o.script = value();
        else if (a == "--frames") o.frames = NumberText::Whole(value(), 0, kMaxFrames, a);
        else if (a == "--seconds") o.seconds = NumberText::InRange(value(), 0, kMaxSeconds, a);
        else if (a == "--dt") o.dt = NumberText::InRange(value(), kMinFrameTime, kMaxFrameTime, a);
        else if (a == "--seed") o.seed = Number<uint32_t>(a, value());
        else if (a == "--load-frames") o.loadFrames = Number<int>(a, value());
        else if (a == "--dump") o.dumps.push_back(value());
        else if (a == "--quiet") o.quiet = true;
        else if (a == "--list") o.list = true;
        else if (a == "--host") o.recordHost = HostKind(value());
        else if (a == "--store") o.store.push_back(StoreValue(value()));
        else if (a == "--data") o.data = value();
        else throw std::invalid_argument("unknown option \"" + a + "\"");
    }
    // A negative count or time stands for one that was not given, so zero counts as given.
    if (o.frames >= 0 && o.seconds >= 0) throw std::invalid_argument("give --frames or --seconds, not both");
    // Has to wait until the loop is over, since --dt may come after --seconds. The quotient is the
    // number of frames: 10 seconds at 0.02 is 500. It is compared as a double, before anything is
    // narrowed to a frame count.
    if (o.seconds / o.dt > static_cast<double>(kMaxFrames))
        throw std::invalid_argument("--seconds at this --dt runs more than " + std::to_string(kMaxFrames) + " frames");
    if (o.loadFrames < -1) throw std::invalid_argument("--load-frames is not negative");
    return o;
}

}  // namespace runner
