/*
 * Turns the command line into a PlayOptions and holds the usage text. Parse walks the arguments
 * once and writes straight into the caller's struct, so an option not given keeps its default and
 * a repeated value option takes the last one. ParseInt and ParseSize read the numbers; Parse adds
 * range checks and messages. A failure returns at once with the earlier options already written,
 * so the struct is to be used only after true.
 */
#include "apps/play/PlayOptions.h"

#include <charconv>
#include <cstdio>

namespace play {

namespace {
// The whole text must be a number: for "12x" from_chars reads 12, but ptr falls short of the end
// and the result is false. Empty text, a leading space or plus sign and values too large for int
// fail too. A minus sign is accepted, so callers check the range.
bool ParseInt(const std::string& s, int& out) {
    auto [ptr, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    return ec == std::errc() && ptr == s.data() + s.size();
}

// Splits at the first x: "1280x720" gives 1280 and 720, while "1280x720x2" fails because "720x2"
// is not a whole number. w may already be changed when h turns out bad.
bool ParseSize(const std::string& s, int& w, int& h) {
    size_t x = s.find('x');
    return x != std::string::npos && ParseInt(s.substr(0, x), w) && ParseInt(s.substr(x + 1), h) && w > 0 && h > 0;
}
}  // namespace

const char* PlayOptions::Usage() {
    return "usage: play [--content DIR | --demo] [--start SCENE] [--windowed WxH]\n"
           "            [--screenshot FILE --after-frames N] [--script FILE [--realtime]] [--stats]\n"
           "            [--font FILE] [--gl2] [--no-touch-buttons] [--quality LEVEL]\n"
           "  --content DIR     the build list and scenes (default: content)\n"
           "  --demo            a scene built in code instead\n"
           "  --start SCENE     a name or build index (name:X or index:N where both could be\n"
           "                    meant); scenes after 0 start behind the start-up scene's game state\n"
           "  --windowed WxH    a window of that size (default: full screen)\n"
           "  --screenshot FILE a PNG of frame N of --after-frames N, then stop\n"
           "  --script FILE     the runner's input script drives the window; stop at its end\n"
           "  --realtime        with --script: one frame per 1/60 s of the clock, as it will be heard\n"
           "  --stats           frames per second and the engine's frame time at the end\n"
           "  --gl2             the OpenGL 2.1 path even where 3.3 is offered (no shadows)\n"
           "  --quality LEVEL   start at that graphics quality level (0 lowest .. 5)\n";
}

bool PlayOptions::Parse(int argc, const char* const* argv, PlayOptions& o, std::string& error) {
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        // Advancing i here makes the loop skip the value, which is taken as it stands even if it
        // begins with dashes.
        auto value = [&](std::string& into) {
            if (i + 1 >= argc) {
                error = a + " needs a value";
                return false;
            }
            into = argv[++i];
            return true;
        };
        std::string v;
        if (a == "--content") {
            if (!value(o.content)) return false;
        } else if (a == "--demo") {
            o.demo = true;
        } else if (a == "--start") {
            if (!value(o.start)) return false;
        } else if (a == "--windowed") {
            if (!value(v)) return false;
            if (!ParseSize(v, o.width, o.height)) {
                error = "--windowed wants WIDTHxHEIGHT, like 1280x720, not '" + v + "'";
                return false;
            }
            o.windowed = true;
        } else if (a == "--screenshot") {
            if (!value(o.screenshot)) return false;
        } else if (a == "--after-frames") {
            if (!value(v)) return false;
            if (!ParseInt(v, o.afterFrames) || o.afterFrames < 1) {
                error = "--after-frames wants a number of frames of at least 1, not '" + v + "'";
                return false;
            }
        } else if (a == "--script") {
            if (!value(o.script)) return false;
        } else if (a == "--font") {
            if (!value(o.font)) return false;
        } else if (a == "--quality") {
            if (!value(v)) return false;
            if (!ParseInt(v, o.quality) || o.quality < 0) {
                error = "--quality wants a level number from 0, not '" + v + "'";
                return false;
            }
        } else if (a == "--gl2") {
            o.legacyGl = true;
        } else if (a == "--stats") {
            o.stats = true;
        } else if (a == "--realtime") {
            o.realtime = true;
        } else if (a == "--help" || a == "-h") {
            o.help = true;
        } else if (a == "--no-touch-buttons") {
            o.touchButtons = false;
        } else {
            error = "unknown option '" + a + "'";
            return false;
        }
    }
    // Checked after the loop so that the two options may come in either order. A negative count
    // here means --after-frames was not given, since values below 1 were refused above.
    if (!o.screenshot.empty() && o.afterFrames < 0) {
        error = "--screenshot needs --after-frames N";
        return false;
    }
    return true;
}

}  // namespace play
