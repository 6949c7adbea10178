#pragma once
// The ear of the scene. Its pause holds every audio source that does not ignore it (a pause
// menu's own sound does), and its volume scales every source that does not ignore it.
#include "engine/core/Component.h"

namespace engine {

class AudioListener : public Behaviour {
public:
    static inline bool pause = false;
    static inline float volume = 1;
    static void Reset() {
        pause = false;
        volume = 1;
    }
};

}  // namespace engine
