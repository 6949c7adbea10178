#pragma once
// The command line of `play`.
#include <string>

namespace play {

struct PlayOptions {
    std::string content = "content";
    bool demo = false;            // the scene built in code instead of content files
    std::string start = "0";      // build index or scene name
    bool windowed = false;
    int width = 1280, height = 720;
    std::string screenshot;       // written after `afterFrames` frames, then play exits
    int afterFrames = -1;         // with no screenshot: just stop after that many frames
    std::string script;           // the runner's input script; play stops at its end
    std::string font;
    bool legacyGl = false;
    bool stats = false;
    bool realtime = false;        // a script's frames keep pace with the clock, so its sound keeps its timing
    bool touchButtons = true;
    int quality = -1;             // the graphics quality level to start at; -1 leaves the game's
    bool help = false;

    // False with a message naming the bad option.
    static bool Parse(int argc, const char* const* argv, PlayOptions& out, std::string& error);
    static const char* Usage();
    // Runs that must give the same picture every time: each frame is 1/60 s of game time.
    bool fixedStep() const { return afterFrames >= 0 || !script.empty(); }
};

}  // namespace play
