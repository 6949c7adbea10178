#pragma once
// The application as the game sees it: a quit request the front-end honours, and the frame rate
// it asks for.

namespace engine {

struct Application {
    static inline bool quitRequested = false;
    static inline int targetFrameRate = -1;
    static void Quit() { quitRequested = true; }
    static void Reset() {
        quitRequested = false;
        targetFrameRate = -1;
    }
};

}  // namespace engine
