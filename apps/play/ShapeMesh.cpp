/*
 * Turns a kind, its parameters and a seed into a finished shape, building it on the first request
 * and handing out the stored one afterwards. The store is never emptied, so the pointers stay
 * valid for callers to keep.
 */
#include "apps/play/ShapeMesh.h"

#include <map>
#include <memory>
#include <tuple>

namespace play {

const Shape* ShapeMesh::Get(const std::string& kind, const std::vector<float>& params, int seed) {
    using Build = void (*)(PrimitiveMesh&, const shapes::Params&, int);
    static const std::map<std::string, Build> kinds = {
        {"terrain", shapes::Terrain}, {"water", shapes::Water},       {"tunnel", shapes::Tunnel},
        {"rock", shapes::Rock},       {"palm", shapes::Palm},         {"plant", shapes::Plant},
        {"raft", shapes::Raft},       {"pier", shapes::Pier},         {"lighthouse", shapes::Lighthouse},
        {"car", shapes::Car},         {"lamp", shapes::Lamp},         {"diner", shapes::Diner},         {"human", shapes::Human},
        {"seal", shapes::Seal},       {"boss", shapes::Boss}};
    static std::map<std::tuple<std::string, std::vector<float>, int>, std::unique_ptr<Shape>> built;
    // The parameters are compared exactly as given, so a raft with none and one with the defaults
    // 3 and 2 written out are built separately.
    auto key = std::make_tuple(kind, params, seed);
    if (auto it = built.find(key); it != built.end()) return it->second.get();
    auto kindIt = kinds.find(kind);
    if (kindIt == kinds.end()) return nullptr;
    auto shape = std::make_unique<Shape>();
    kindIt->second(shape->mesh, params, seed);
    // Starting above zero gives even a mesh without vertices a usable radius.
    float radius = 0.01f;
    for (const MeshVertex& v : shape->mesh.vertices) radius = std::max(radius, glm::length(v.position));
    shape->radius = radius;
    if (kind == "water") shape->wave = shapes::Param(params, 2, 0.15f);
    return built.emplace(key, std::move(shape)).first->second.get();
}

}  // namespace play
