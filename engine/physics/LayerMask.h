#pragma once
// Layers are 0..31 (GameObject::layer); a mask has bit n set for layer n. Names are the
// project's: "Default" (0) and "Ignore Raycast" (2) are built in, content names the rest once an
// engine runs.
#include <initializer_list>
#include <string>

namespace engine {

class LayerMask {
public:
    // Unknown names add nothing.
    static int GetMask(std::initializer_list<std::string> names);
    // -1 for an unknown name.
    static int NameToLayer(const std::string& name);
    static std::string LayerToName(int layer);
    // False (and nothing changes) for a layer outside 0..31.
    static bool SetLayerName(int layer, const std::string& name);
    static bool Contains(int mask, int layer) {
        return layer >= 0 && layer < 32 && (static_cast<unsigned>(mask) >> layer & 1u);
    }
};

}  // namespace engine
