#include "RunOptions.h"

#include <charconv>
#include <cmath>
#include <stdexcept>

namespace runner {

namespace {

template <class T>
T Number(const std::string& option, const std::string& text) {
    T value{};
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size())
        throw std::invalid_argument(option + " expects a number, not \"" + text + "\"");
    return value;
}

}  // namespace

const char* RunOptions::Usage() {
    return "usage: run [--content DIR] [--start SCENE] [--script FILE] [--frames N | --seconds S]\n"
           "           [--dt SECONDS] [--seed N] [--load-frames N] [--dump OBJECT[:Component]]... [--quiet]\n"
           "       run --list [--content DIR] [--start SCENE]\n"
           "  SCENE is a name or a build index; name:X or index:N where both could be meant\n";
}

RunOptions RunOptions::Parse(const std::vector<std::string>& args) {
    RunOptions o;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        auto value = [&]() -> const std::string& {
            if (i + 1 >= args.size()) throw std::invalid_argument(a + " needs a value");
            return args[++i];
        };
        if (a == "--content") o.content = value();
        else if (a == "--start") o.start = value();
        else if (a == "--script") o.script = value();
        else if (a == "--frames") o.frames = Number<long>(a, value());
        else if (a == "--seconds") o.seconds = Number<double>(a, value());
        else if (a == "--dt") o.dt = Number<double>(a, value());
        else if (a == "--seed") o.seed = Number<uint32_t>(a, value());
        else if (a == "--load-frames") o.loadFrames = Number<int>(a, value());
        else if (a == "--dump") o.dumps.push_back(value());
        else if (a == "--quiet") o.quiet = true;
        else if (a == "--list") o.list = true;
        else throw std::invalid_argument("unknown option \"" + a + "\"");
    }
    if (o.frames >= 0 && o.seconds >= 0) throw std::invalid_argument("give --frames or --seconds, not both");
    if (o.frames < -1 || (o.seconds < 0 && o.seconds != -1.0)) throw std::invalid_argument("a run's length is not negative");
    if (!(o.dt > 0) || !std::isfinite(o.dt)) throw std::invalid_argument("--dt expects a frame time above 0");
    if (o.loadFrames < -1) throw std::invalid_argument("--load-frames is not negative");
    return o;
}

}  // namespace runner
