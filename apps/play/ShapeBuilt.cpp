// Things people made: the raft, the pier, the lighthouse, a car, a street lamp and a diner's furniture.
#include <algorithm>
#include <cmath>

#include "apps/play/MeshBuilder.h"
#include "apps/play/ShapeMesh.h"

namespace play::shapes {

using engine::Vector3;
using engine::Vector4;

// Lays logs along Z side by side across the width, ties them with two beams, and adds a mast and
// sail whose size does not follow the parameters.
void Raft(PrimitiveMesh& m, const Params& p, int seed) {
    float length = Param(p, 0, 3), width = Param(p, 1, 2);
    MeshBuilder b(m);
    // A width of 2 gives 2 / 0.3 = 6.67, cut to 6 logs of radius 2 / 6 * 0.5 = 0.167, so
    // neighbours just touch. However narrow the raft, it has three.
    int logs = std::max(3, static_cast<int>(width / 0.3f));
    for (int i = 0; i < logs; ++i) {
        float x = -width / 2 + width * (static_cast<float>(i) + 0.5f) / static_cast<float>(logs);
        float shade = 0.8f + 0.2f * Noise(static_cast<float>(i), 2, seed);
        // Both ends shift by the same jag, so the logs' ends are uneven while their lengths stay
        // equal.
        float jag = 0.2f * (Noise(static_cast<float>(i), 5, seed) - 0.5f);
        b.Rod({x, 0.12f, -length / 2 + jag}, {x, 0.12f, length / 2 + jag}, width / static_cast<float>(logs) * 0.5f,
              Vector4(0.52f * shade, 0.38f * shade, 0.24f * shade, 0));
    }
    for (float z : {-length * 0.35f, length * 0.35f})
        b.Box({0, 0.27f, z}, {width * 1.05f, 0.08f, 0.12f}, Vector4(0.35f, 0.26f, 0.16f, 0));
    b.Rod({0, 0.3f, 0}, {0, 2.2f, 0}, 0.05f, Vector4(0.4f, 0.3f, 0.2f, 0));
    b.Box({0.35f, 1.5f, 0}, {0.7f, 1.1f, 0.02f}, Vector4(0.85f, 0.8f, 0.7f, 0));  // a rag of a sail
}

// Runs from z = 0 towards +Z with the top of its deck at y = 0; the posts rise 0.5 above that and
// go down to -depth.
void Pier(PrimitiveMesh& m, const Params& p, int seed) {
    float length = Param(p, 0, 10), width = Param(p, 1, 2), depth = Param(p, 2, 2);
    MeshBuilder b(m);
    // A length of 10 gives 33 planks, one every 0.303 m; each fills 85% of its share, which leaves
    // gaps of about 4.5 cm.
    int planks = std::max(2, static_cast<int>(length / 0.3f));
    for (int i = 0; i < planks; ++i) {
        float z = length * (static_cast<float>(i) + 0.5f) / static_cast<float>(planks);
        float shade = 0.75f + 0.25f * Noise(static_cast<float>(i) * 0.9f, 1, seed);
        b.Box({0, -0.04f, z}, {width, 0.08f, length / static_cast<float>(planks) * 0.85f},
              Vector4(0.55f * shade, 0.42f * shade, 0.3f * shade, 0));
    }
    for (float z = 0.3f; z < length; z += 2.5f)
        for (float x : {-width / 2, width / 2}) b.Rod({x, 0.5f, z}, {x, -depth, z}, 0.12f, Vector4(0.3f, 0.23f, 0.16f, 0));
}

void Lighthouse(PrimitiveMesh& m, const Params& p, int) {
    float height = Param(p, 0, 12), radius = Param(p, 1, 2);
    MeshBuilder b(m);
    const int bands = 6;
    for (int i = 0; i < bands; ++i) {
        float y0 = height * static_cast<float>(i) / bands, y1 = height * static_cast<float>(i + 1) / bands;
        // Each band is a cylinder with the taper taken at its mid height. With radius 2 the lowest
        // is 2 * (1 - 0.35 / 12) = 1.94 and the highest 1.36.
        float r = radius * (1 - 0.35f * (y0 + y1) / 2 / height);
        Vector4 paint = i % 2 ? Vector4(0.75f, 0.12f, 0.1f, 0) : Vector4(0.92f, 0.9f, 0.86f, 0);
        b.Rod({0, y0, 0}, {0, y1, 0}, r, paint, false);
    }
    // 0.65 is what the taper above leaves at full height, 1 - 0.35, so the two numbers must change
    // together or the lantern no longer fits the tower.
    float top = height, rt = radius * 0.65f;
    b.Rod({0, top, 0}, {0, top + 0.15f, 0}, rt * 1.35f, Vector4(0.2f, 0.2f, 0.22f, 0), false);  // gallery
    b.Rod({0, top + 0.15f, 0}, {0, top + 1.6f, 0}, rt * 0.8f, Vector4(1, 0.92f, 0.6f, 1), false);  // the lantern glows
    b.Ball({0, top + 1.9f, 0}, Vector3(rt * 0.85f, 0.6f, rt * 0.85f), Vector4(0.2f, 0.2f, 0.22f, 0));
    b.Box({0, 1, radius * 0.98f}, {0.9f, 2, 0.1f}, Vector4(0.25f, 0.18f, 0.12f, 0));  // door
}

void Car(PrimitiveMesh& m, const Params& p, int) {
    float length = Param(p, 0, 4);
    float k = length / 4;
    MeshBuilder b(m);
    const Vector4 paint(1, 1, 1, 0), glass(0.15f, 0.18f, 0.22f, 0), tyre(0.08f, 0.08f, 0.08f, 0);
    b.Box({0, 0.55f * k, 0}, Vector3(1.8f, 0.6f, 4) * k, paint);
    b.Box({0, 1.1f * k, -0.2f * k}, Vector3(1.6f, 0.55f, 2) * k, paint * 0.9f + Vector4(0, 0, 0, 0));
    // The glass is 1 cm proud of the cab on each side, which keeps their faces from flickering
    // against each other; being shorter than the cab, it shows only as side windows.
    b.Box({0, 1.1f * k, -0.2f * k}, Vector3(1.62f, 0.4f, 1.7f) * k, glass);
    // The wheels' centres are one radius, 0.35, above y = 0, so the car stands on the ground at
    // any scale.
    for (float x : {-0.85f, 0.85f})
        for (float z : {-1.3f, 1.3f}) b.Rod(Vector3(x - 0.12f, 0.35f, z) * k, Vector3(x + 0.12f, 0.35f, z) * k, 0.35f * k, tyre);
    // The front is +Z. A fourth colour component of 1 makes the headlights glow as the
    // lighthouse's lantern does; the rear lights have 0 and do not.
    for (float x : {-0.6f, 0.6f}) b.Box(Vector3(x, 0.6f, 2.0f) * k, Vector3(0.35f, 0.15f, 0.05f) * k, Vector4(1, 0.95f, 0.8f, 1));
    for (float x : {-0.6f, 0.6f}) b.Box(Vector3(x, 0.6f, -2.0f) * k, Vector3(0.35f, 0.12f, 0.05f) * k, Vector4(0.7f, 0.05f, 0.05f, 0));
}

void Lamp(PrimitiveMesh& m, const Params& p, int) {
    float height = Param(p, 0, 4);
    MeshBuilder b(m);
    const Vector4 iron(0.18f, 0.19f, 0.2f, 0);
    b.Rod({0, 0, 0}, {0, height, 0}, 0.07f, iron);
    b.Rod({0, 0, 0}, {0, 0.4f, 0}, 0.14f, iron);
    b.Rod({0, height, 0}, {0.7f, height + 0.1f, 0}, 0.04f, iron);
    b.Box({0.75f, height + 0.05f, 0}, {0.45f, 0.12f, 0.3f}, iron);
    // The glass overlaps the housing by 5 mm and hangs 4.5 cm below it, so it joins without a gap
    // and shows from the side.
    b.Box({0.75f, height - 0.03f, 0}, {0.35f, 0.05f, 0.22f}, Vector4(1, 0.9f, 0.65f, 1));  // the bulb's glass
}


void Diner(PrimitiveMesh& m, const Params& p, int seed) {
    // A diner's furniture about its counter: the counter along X centred on the origin with
    // customers on its -Z side, its stools 1.3 m out, pendant lamps above, the menu board on the
    // wall 2.95 m behind, and booths 5 m out from it at each end (left first).
    float length = Param(p, 0, 8);
    // Fractions are cut off before the clamp, so 2.9 stools make 2, and out-of-range counts are
    // held to 0 to 12 stools and 0 to 2 booths.
    int stools = std::clamp(static_cast<int>(Param(p, 1, 3)), 0, 12), booths = std::clamp(static_cast<int>(Param(p, 2, 1)), 0, 2);
    MeshBuilder b(m);
    const Vector4 vinyl(0.72f, 0.1f, 0.09f, 0), chrome(0.8f, 0.82f, 0.85f, 0), laminate(0.92f, 0.9f, 0.85f, 0);
    const Vector4 board(0.08f, 0.08f, 0.09f, 0), lettering(1, 0.92f, 0.75f, 1), heading(1, 0.3f, 0.2f, 1), bulb(1, 0.85f, 0.55f, 1);
    b.Box({0, 0.5f, 0}, {length, 1, 0.8f}, vinyl);
    // The counter's front face is at z = -0.4, and this strip spans -0.42 to -0.4, so it lies on
    // the face rather than inside it.
    b.Box({0, 0.06f, -0.41f}, {length, 0.12f, 0.02f}, chrome);
    b.Box({0, 0.9f, -0.41f}, {length, 0.04f, 0.02f}, chrome);
    b.Box({0, 1.1f, 0}, {length + 0.2f, 0.08f, 1.1f}, laminate);
    b.Box({0, 1.1f, -0.555f}, {length + 0.2f, 0.08f, 0.01f}, chrome);
    for (int i = 0; i < stools; ++i) {
        // Dividing by stools + 1 leaves equal space at the ends too: three stools at length 8
        // stand at x = -2, 0 and 2.
        float x = -length / 2 + length * static_cast<float>(i + 1) / static_cast<float>(stools + 1);
        b.Rod({x, 0, -1.3f}, {x, 0.04f, -1.3f}, 0.2f, chrome, false);
        b.Rod({x, 0.04f, -1.3f}, {x, 0.68f, -1.3f}, 0.04f, chrome);
        b.Rod({x, 0.68f, -1.3f}, {x, 0.8f, -1.3f}, 0.22f, vinyl, false);
    }
    // Lamps hang over the counter; a scene puts its point lights at their bulbs (y 3.1).
    for (float x : {-length / 4, length / 4}) {
        b.Rod({x, 4, 0}, {x, 3.35f, 0}, 0.01f, board);
        b.Rod({x, 3.35f, 0}, {x, 3.15f, 0}, 0.2f, Vector4(0.15f, 0.35f, 0.3f, 0), false);
        b.Ball({x, 3.12f, 0}, Vector3(0.08f), bulb);
    }
    // The menu board: a heading and rows of dishes and prices in glowing strokes.
    const float back = 2.95f, width = std::min(5.0f, length * 0.7f);
    b.Box({0, 3, back}, {width, 1.3f, 0.06f}, board);
    b.Box({0, 3.5f, back - 0.04f}, {width * 0.4f, 0.12f, 0.02f}, heading);
    for (int row = 0; row < 4; ++row)
        for (int column = 0; column < 2; ++column) {
            // With a width of 5 the columns start at x = -2.3 and 0.2. Dishes line up at that left
            // edge whatever their length, and prices sit at a fixed distance from it.
            float y = 3.25f - 0.2f * static_cast<float>(row), x0 = -width / 2 + 0.2f + static_cast<float>(column) * width / 2;
            float dish = (0.5f + 0.9f * Noise(static_cast<float>(row), static_cast<float>(column) * 3, seed)) * width / 6;
            b.Box({x0 + dish / 2, y, back - 0.04f}, {dish, 0.06f, 0.02f}, lettering);
            b.Box({x0 + width / 2 - 0.55f, y, back - 0.04f}, {0.22f, 0.06f, 0.02f}, lettering);
        }
    for (int k = 0; k < booths; ++k) {
        // At length 8 the booths are centred at x = -4.5 and 4.5, and a single booth is the left
        // one.
        float x = (k == 0 ? -1 : 1) * (length / 2 + 0.5f), z = -5;
        b.Rod({x, 0, z}, {x, 0.95f, z}, 0.06f, chrome);
        b.Box({x, 0.98f, z}, {1.2f, 0.06f, 0.9f}, laminate);
        for (float side : {-1.0f, 1.0f}) {
            b.Box({x, 0.25f, z + side * 1.05f}, {1.8f, 0.5f, 0.6f}, vinyl * 0.8f);
            b.Box({x, 0.52f, z + side * 1.05f}, {1.8f, 0.1f, 0.6f}, vinyl);
            b.Box({x, 0.85f, z + side * 1.3f}, {1.8f, 1.2f, 0.18f}, vinyl);
            b.Box({x, 1.47f, z + side * 1.3f}, {1.85f, 0.05f, 0.2f}, chrome);
        }
    }
}

}  // namespace play::shapes
