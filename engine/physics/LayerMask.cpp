/*
 * Translates between layer names and numbers through one process-wide table of 32 names, which a
 * static reset returns to its built-in state.
 */
#include "engine/physics/LayerMask.h"

#include <array>

#include "engine/runtime/Engine.h"

namespace engine {

namespace {
std::array<std::string, 32> BuiltIn() {
    std::array<std::string, 32> n;
    n[0] = "Default";
    n[2] = "Ignore Raycast";  // left out of a query's default mask
    return n;
}
std::array<std::string, 32>& Names() {
    // Built on first call, so use during static initialisation finds it ready.
    static std::array<std::string, 32> names = BuiltIn();
    return names;
}
// Every engine starts with the built-in names; content names the rest when it loads.
[[maybe_unused]] const bool reset = Engine::AddStaticReset([] { Names() = BuiltIn(); });
}  // namespace

// With the built-in names, "Default" and "Ignore Raycast" give 1 | 4 = 5.
int LayerMask::GetMask(std::initializer_list<std::string> names) {
    int mask = 0;
    for (const std::string& name : names)
        if (int layer = NameToLayer(name); layer >= 0) mask |= 1 << layer;
    return mask;
}

int LayerMask::NameToLayer(const std::string& name) {
    // Unnamed layers hold empty strings, so an empty name would match the first of them.
    if (name.empty()) return -1;
    // If two layers share a name, the lower one wins.
    for (int i = 0; i < 32; ++i)
        if (Names()[static_cast<size_t>(i)] == name) return i;
    return -1;
}

std::string LayerMask::LayerToName(int layer) {
    return layer >= 0 && layer < 32 ? Names()[static_cast<size_t>(layer)] : std::string();
}

bool LayerMask::SetLayerName(int layer, const std::string& name) {
    if (layer < 0 || layer >= 32) return false;
    Names()[static_cast<size_t>(layer)] = name;
    return true;
}

}  // namespace engine
