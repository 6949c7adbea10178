#pragma once
// The shapes a Renderer's `mesh` names, built in code from its `params` (each kind reads them in
// its own order, missing ones take defaults) and `seed`. Each set is built once, the first time
// it is asked for, and shared by every renderer that names it.
//
//   terrain    width, depth, relief, shore (the share of the depth sloping under the sea at +Z,
//              at -Z when negative), cells, bumps across
//   water      width, depth, wave height, cells
//   tunnel     length, radius, roughness (along +Z, seen from inside, floor at y = 0)
//   rock       size
//   palm       height, lean, fronds           plant      size, leaves
//   raft       length, width                  pier       length, width, post depth
//   lighthouse height, radius                 car        length
//   lamp       height                         human      height, shirt r, g, b
//   seal       length                         boss       height
#include <string>
#include <vector>

#include "apps/play/PrimitiveMesh.h"

namespace play {

struct Shape {
    PrimitiveMesh mesh;
    float radius = 1;  // a sphere about the origin that holds it
    float wave = 0;    // water rolls by this much
};

struct ShapeMesh {
    // Null for a kind that is not known.
    static const Shape* Get(const std::string& kind, const std::vector<float>& params, int seed);
};

// The builders, one per kind (ShapeNature.cpp, ShapeBuilt.cpp, ShapeFigures.cpp).
namespace shapes {
using Params = std::vector<float>;
inline float Param(const Params& p, size_t i, float fallback) { return i < p.size() ? p[i] : fallback; }
void Terrain(PrimitiveMesh& m, const Params& p, int seed);
void Water(PrimitiveMesh& m, const Params& p, int seed);
void Tunnel(PrimitiveMesh& m, const Params& p, int seed);
void Rock(PrimitiveMesh& m, const Params& p, int seed);
void Palm(PrimitiveMesh& m, const Params& p, int seed);
void Plant(PrimitiveMesh& m, const Params& p, int seed);
void Raft(PrimitiveMesh& m, const Params& p, int seed);
void Pier(PrimitiveMesh& m, const Params& p, int seed);
void Lighthouse(PrimitiveMesh& m, const Params& p, int seed);
void Car(PrimitiveMesh& m, const Params& p, int seed);
void Lamp(PrimitiveMesh& m, const Params& p, int seed);
void Human(PrimitiveMesh& m, const Params& p, int seed);
void Seal(PrimitiveMesh& m, const Params& p, int seed);
void Boss(PrimitiveMesh& m, const Params& p, int seed);
}  // namespace shapes

}  // namespace play
