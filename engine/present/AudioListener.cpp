/*
 * Registers the listener without reflected fields and hooks its static pause and volume into the
 * engine's reset.
 */
#include "engine/present/AudioListener.h"

#include "engine/core/GameObject.h"
#include "engine/runtime/Engine.h"

namespace engine {

namespace {
[[maybe_unused]] const bool reset = Engine::AddStaticReset(&AudioListener::Reset);
}

REGISTER_COMPONENT(AudioListener, Behaviour) {}

}  // namespace engine
