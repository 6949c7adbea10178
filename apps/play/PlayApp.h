#pragma once
// The program `play`: opens the window, loads the build list, starts a scene and runs frames
// (events, the engine's frame, the picture, pacing) until the window closes or the game quits.
// With --script the runner's input script drives it, frame by frame, and play stops at its end.
// Exit codes: 0 done, 1 an expectation of the script failed, 2 bad options or content, 3 no
// display to open a window on.
#include <memory>
#include <string>
#include <vector>

#include "apps/play/FramePacer.h"
#include "apps/play/FrameStats.h"
#include "apps/play/PlayOptions.h"

namespace engine {
class Engine;
}
namespace runner {
class EventWriter;
struct ScriptCommand;
}  // namespace runner

namespace play {

class AudioSync;
class Frontend;

class PlayApp {
public:
    static constexpr int kScriptFailed = 1;
    static constexpr int kBadInput = 2;
    static constexpr int kNoDisplay = 3;

    explicit PlayApp(PlayOptions options);
    ~PlayApp();
    int Run();

private:
    bool LoadContent(std::string& error);
    // One frame of `seconds`; false once play should stop drawing (the window was closed, or the
    // screenshot is written).
    bool Frame(double seconds);
    int RunScript(const std::vector<runner::ScriptCommand>& script);
    void Loop();

    PlayOptions options_;
    std::unique_ptr<engine::Engine> engine_;
    std::unique_ptr<Frontend> frontend_;
    std::unique_ptr<AudioSync> audio_;
    std::unique_ptr<runner::EventWriter> writer_;
    std::vector<std::string> refusals_;
    FramePacer pacer_;
    FrameStats stats_;
    long frame_ = 0;
    int code_ = 0;
};

}  // namespace play
