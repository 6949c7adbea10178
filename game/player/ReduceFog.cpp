/*
 * Sets one fixed scene-wide fog density; the previous value is not kept for restoring.
 */
#include "game/player/ReduceFog.h"

#include "engine/present/RenderSettings.h"

namespace game {

void ReduceFog::ReduceFogCutscene() { RenderSettings::fogDensity = 0.01f; }

REGISTER_COMPONENT(ReduceFog, Behaviour) { type.Method("ReduceFogCutscene", &ReduceFog::ReduceFogCutscene); }

}  // namespace game
