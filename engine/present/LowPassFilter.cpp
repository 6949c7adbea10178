/*
 * Registers the cutoff, so that it can be set by field name.
 */
#include "engine/present/LowPassFilter.h"

#include "engine/core/GameObject.h"

namespace engine {

REGISTER_COMPONENT(LowPassFilter, Behaviour) { type.Field("cutoffFrequency", &LowPassFilter::cutoffFrequency); }

}  // namespace engine
