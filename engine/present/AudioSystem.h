#pragma once
// Advances every audio source at the start of each frame by the real frame time: sound does not
// stop when the game's time scale does.
#include "engine/present/AudioSource.h"
#include "engine/present/Roster.h"
#include "engine/runtime/EngineSystem.h"

namespace engine {

class AudioSystem : public EngineSystem {
public:
    Roster<AudioSource> sources;
    void FrameBegin(float unscaledDelta) override {
        sources.ForEachRunnable([unscaledDelta](AudioSource& s) { s.Advance(unscaledDelta); });
    }
};

}  // namespace engine
