#pragma once
// The player's two volumes, as the output hears them: one for clips made as music, one for every
// other clip. They scale what a front-end plays on top of each source's own volume and the
// listener's; no source, listener or clip length changes with them.
#include "engine/runtime/Engine.h"

namespace engine {

struct AudioMixer {
    static inline float musicVolume = 1;
    static inline float effectsVolume = 1;
    static void Reset() { musicVolume = effectsVolume = 1; }
};

}  // namespace engine
