/*
 * Hooks the cursor's static lock and visibility into the engine's reset.
 */
#include "engine/present/Cursor.h"

#include "engine/runtime/Engine.h"

namespace engine {

namespace {
[[maybe_unused]] const bool reset = Engine::AddStaticReset(&Cursor::Reset);
}

}  // namespace engine
