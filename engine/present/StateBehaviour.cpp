/*
 * Registers the animator callback base under Behaviour, adding no fields.
 */
#include "engine/present/StateBehaviour.h"

#include "engine/core/TypeRegistry.h"

namespace engine {

REGISTER_COMPONENT(StateBehaviour, Behaviour) {}

}  // namespace engine
