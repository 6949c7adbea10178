#pragma once
// The shapes a Renderer's `mesh` names, built in code from its `params` (each kind reads them in
// its own order, missing ones take defaults) and `seed`. Each set is built once, the first time
// it is asked for, and shared by every renderer that names it.
//
//   terrain    width, depth, relief, shore (the share of the depth sloping under the sea at +Z,
//              at -Z when negative), cells, bumps across
//   water      width, depth, wave height, cells
//   tunnel     length, half width, height, roughness (along +Z from z = 0, seen from inside,
//              floor at y = 0, rock only beyond the half width up to the walls' shoulders)
//   rock       size
//   palm       height, lean, fronds           plant      size, leaves
//   raft       length, width                  pier       length, width, post depth
//   lighthouse height, radius                 car        length
//   diner      counter length, stools, booths (0 to 2; the layout is in ShapeBuilt.cpp)
//   lamp       height                         seal       length
//   human      height, shirt r, g, b, part (0 the whole figure; about their joints: 1 the torso
//              from the hips, 2 the head from the neck, 3 an arm from the shoulder, 4 a leg
//              from the hip, as prefabs/human.json puts them together)
//   boss       height, part (0 whole; 1 the body without arms; 2 and 3 the left and right arm
//              from its shoulder, at x = -0.95 k or 0.95 k, y = 0.85 k on the body, k = height / 3.5)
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
void Diner(PrimitiveMesh& m, const Params& p, int seed);
void Human(PrimitiveMesh& m, const Params& p, int seed);
void Seal(PrimitiveMesh& m, const Params& p, int seed);
void Boss(PrimitiveMesh& m, const Params& p, int seed);
}  // namespace shapes

}  // namespace play
