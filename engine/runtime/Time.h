#pragma once
// Frame time, written by the engine at the start of every frame and read by everyone.
// `deltaTime` is the real frame time times `timeScale`; inside a fixed step it is the step.

namespace engine {

struct Time {
    static inline float timeScale = 1.0f;
    static inline float deltaTime = 0.0f;
    static inline float unscaledDeltaTime = 0.0f;
    static inline float fixedDeltaTime = 0.02f;
    static inline float time = 0.0f;           // scaled time since the engine started
    static inline float unscaledTime = 0.0f;
    static inline double timeAsDouble = 0.0;   // the same, kept exactly for waits and timers
    static inline double unscaledTimeAsDouble = 0.0;
    static inline long frameCount = 0;
    static inline bool inFixedTimeStep = false;

    static void Reset() {
        timeScale = 1.0f;
        deltaTime = unscaledDeltaTime = time = unscaledTime = 0.0f;
        fixedDeltaTime = 0.02f;
        timeAsDouble = unscaledTimeAsDouble = 0.0;
        frameCount = 0;
        inFixedTimeStep = false;
    }
};

}  // namespace engine
