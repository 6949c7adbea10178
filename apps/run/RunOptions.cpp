#include "RunOptions.h"

#include "NumberText.h"

#include <charconv>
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
    return "usage: run [--content DIR] [--start INDEX|NAME] [--script FILE] [--frames N | --seconds S]\n"
           "           [--dt SECONDS] [--seed N] [--load-frames N] [--dump OBJECT[:Component]]... [--quiet]\n"
           "       run --list [--content DIR] [--start INDEX|NAME]\n";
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
        else if (a == "--frames") o.frames = NumberText::Whole(value(), 0, kMaxFrames, a);
        else if (a == "--seconds") o.seconds = NumberText::InRange(value(), 0, kMaxSeconds, a);
        else if (a == "--dt") o.dt = NumberText::InRange(value(), kMinFrameTime, kMaxFrameTime, a);
        else if (a == "--seed") o.seed = Number<uint32_t>(a, value());
        else if (a == "--load-frames") o.loadFrames = Number<int>(a, value());
        else if (a == "--dump") o.dumps.push_back(value());
        else if (a == "--quiet") o.quiet = true;
        else if (a == "--list") o.list = true;
        else throw std::invalid_argument("unknown option \"" + a + "\"");
    }
    if (o.frames >= 0 && o.seconds >= 0) throw std::invalid_argument("give --frames or --seconds, not both");
    if (o.seconds / o.dt > static_cast<double>(kMaxFrames))
        throw std::invalid_argument("--seconds at this --dt runs more than " + std::to_string(kMaxFrames) + " frames");
    if (o.loadFrames < -1) throw std::invalid_argument("--load-frames is not negative");
    return o;
}

}  // namespace runner
