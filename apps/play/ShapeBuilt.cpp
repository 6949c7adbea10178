// Things people made: the raft, the pier, the lighthouse, a car and a street lamp.
#include <cmath>

#include "apps/play/MeshBuilder.h"
#include "apps/play/ShapeMesh.h"

namespace play::shapes {

using engine::Vector3;
using engine::Vector4;

void Raft(PrimitiveMesh& m, const Params& p, int seed) {
    float length = Param(p, 0, 3), width = Param(p, 1, 2);
    MeshBuilder b(m);
    int logs = std::max(3, static_cast<int>(width / 0.3f));
    for (int i = 0; i < logs; ++i) {
        float x = -width / 2 + width * (static_cast<float>(i) + 0.5f) / static_cast<float>(logs);
        float shade = 0.8f + 0.2f * Noise(static_cast<float>(i), 2, seed);
        float jag = 0.2f * (Noise(static_cast<float>(i), 5, seed) - 0.5f);
        b.Rod({x, 0.12f, -length / 2 + jag}, {x, 0.12f, length / 2 + jag}, width / static_cast<float>(logs) * 0.5f,
              Vector4(0.52f * shade, 0.38f * shade, 0.24f * shade, 0));
    }
    for (float z : {-length * 0.35f, length * 0.35f})
        b.Box({0, 0.27f, z}, {width * 1.05f, 0.08f, 0.12f}, Vector4(0.35f, 0.26f, 0.16f, 0));
    b.Rod({0, 0.3f, 0}, {0, 2.2f, 0}, 0.05f, Vector4(0.4f, 0.3f, 0.2f, 0));
    b.Box({0.35f, 1.5f, 0}, {0.7f, 1.1f, 0.02f}, Vector4(0.85f, 0.8f, 0.7f, 0));  // a rag of a sail
}

void Pier(PrimitiveMesh& m, const Params& p, int seed) {
    float length = Param(p, 0, 10), width = Param(p, 1, 2), depth = Param(p, 2, 2);
    MeshBuilder b(m);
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
        float r = radius * (1 - 0.35f * (y0 + y1) / 2 / height);
        Vector4 paint = i % 2 ? Vector4(0.75f, 0.12f, 0.1f, 0) : Vector4(0.92f, 0.9f, 0.86f, 0);
        b.Rod({0, y0, 0}, {0, y1, 0}, r, paint, false);
    }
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
    b.Box({0, 1.1f * k, -0.2f * k}, Vector3(1.62f, 0.4f, 1.7f) * k, glass);
    for (float x : {-0.85f, 0.85f})
        for (float z : {-1.3f, 1.3f}) b.Rod(Vector3(x - 0.12f, 0.35f, z) * k, Vector3(x + 0.12f, 0.35f, z) * k, 0.35f * k, tyre);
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
    b.Box({0.75f, height - 0.03f, 0}, {0.35f, 0.05f, 0.22f}, Vector4(1, 0.9f, 0.65f, 1));  // the bulb's glass
}

}  // namespace play::shapes
