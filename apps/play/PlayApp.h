#pragma once
// The program `play`: opens the window, loads the build list, starts a scene and runs the frame
// loop (events, the engine's frame, the picture, pacing) until the window closes or the game
// quits. Exit codes: 0 done, 1 bad options or content, 3 no display to open.
#include "apps/play/PlayOptions.h"

namespace engine {
class Engine;
}

namespace play {

class PlayApp {
public:
    static constexpr int kNoDisplay = 3;

    explicit PlayApp(PlayOptions options) : options_(std::move(options)) {}
    int Run();

private:
    bool LoadContent(engine::Engine& engine, std::string& error) const;
    int StartIndex(const engine::Engine& engine, std::string& error) const;

    PlayOptions options_;
};

}  // namespace play
