/*
 * Draws once from the shared generator, so earlier draws also change the logged number.
 */
#include "ProbeRandom.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"

namespace probe {
using namespace engine;

void ProbeRandom::Start() { Debug::Log("random " + std::to_string(Random::Range(0, 1000000))); }

REGISTER_COMPONENT(ProbeRandom, Behaviour) {}

}  // namespace probe
