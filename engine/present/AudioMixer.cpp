/*
 * Hooks the two static volumes into the engine's reset, back to 1.
 */
#include "engine/present/AudioMixer.h"

namespace engine {

namespace {
[[maybe_unused]] const bool reset = Engine::AddStaticReset(&AudioMixer::Reset);
}

}  // namespace engine
