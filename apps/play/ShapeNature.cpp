// The ground, the sea and what grows or lies on them.
#include <cmath>
#include <numbers>

#include "apps/play/MeshBuilder.h"
#include "apps/play/ShapeMesh.h"

namespace play::shapes {

using engine::Vector3;
using engine::Vector4;
namespace {
constexpr float kPi = std::numbers::pi_v<float>;
int Cells(const Params& p, size_t i, int fallback, int most) {
    return std::clamp(static_cast<int>(Param(p, i, static_cast<float>(fallback))), 2, most);
}
}  // namespace

void Terrain(PrimitiveMesh& m, const Params& p, int seed) {
    // Sizes are the object's own units, so a terrain can take the scale of the ground it dresses;
    // the hills' count across does not change with the size.
    float w = Param(p, 0, 40), d = Param(p, 1, 40), relief = Param(p, 2, 1), shore = Param(p, 3, 0);
    int cells = Cells(p, 4, 48, 128);
    float bumps = Param(p, 5, 4);
    MeshBuilder b(m);
    auto height = [=](float x, float z) {
        float u = x / w, v = z / d;  // -0.5 .. 0.5
        // Hills grow towards the edges, so the middle where the player walks stays near y = 0.
        float edge = std::max(std::abs(u), std::abs(v)) * 2;
        float y = relief * (Fractal(u * bumps + 10, v * bumps + 10, seed) - 0.45f) * (0.2f + edge * edge * 2.5f);
        if (shore != 0) {
            // The last |shore| of the depth slopes down under the sea, at +Z (or -Z when negative).
            float into = (shore > 0 ? v : -v) - (0.5f - std::abs(shore));
            if (into > 0) y -= relief * 2 * into / std::abs(shore) + 0.02f;
        }
        return y;
    };
    auto colour = [=](float x, float y, float z) {
        float speckle = 0.85f + 0.15f * Noise(x / w * bumps * 9, z / d * bumps * 9, seed + 7);
        float wet = y < -0.01f ? std::max(0.6f, 1 + y / std::max(relief, 0.01f) * 0.4f) : 1.0f;  // darker under the waterline
        return Vector4(Vector3(speckle * wet), 0);
    };
    b.Grid(w, d, cells, height, colour);
    b.SmoothNormals();
}

void Water(PrimitiveMesh& m, const Params& p, int) {
    float w = Param(p, 0, 60), d = Param(p, 1, 60);
    int cells = Cells(p, 3, 24, 96);
    MeshBuilder(m).Grid(w, d, cells, [](float, float) { return 0.0f; }, [](float, float, float) { return Vector4(1, 1, 1, 0); });
}

void Tunnel(PrimitiveMesh& m, const Params& p, int seed) {
    // An arch of rock over a floor at y = 0: walls nearly upright where a player walks, a rounded
    // roof, running down below the floor (a pool's banks) and closed at both ends. Roughness only
    // pushes the rock outwards, so nothing inside `width` of the middle is ever under it.
    float length = Param(p, 0, 30), width = Param(p, 1, 3.5f), height = Param(p, 2, 4), rough = Param(p, 3, 0.3f);
    const float below = -2.5f;
    const int around = 20, along = std::clamp(static_cast<int>(length / 1.2f), 2, 96);
    auto base = static_cast<uint32_t>(m.vertices.size());
    auto rock = [&](float x, float y, float z) {
        float shade = 0.65f + 0.35f * Noise(x * 0.8f + y * 0.6f, z * 0.5f, seed + 3);
        return MeshVertex{{x, y, z}, {0, 0, 0}, {shade, shade, shade, 0}};
    };
    // Ring corners from the left bank round the roof to the right one; the first and last go
    // down below the floor.
    auto corner = [&](int i, float z, Vector3& at) {
        if (i == 0 || i == around) {
            at = Vector3(i == 0 ? -width : width, below, z);
            return;
        }
        float a = kPi * static_cast<float>(i - 1) / static_cast<float>(around - 2);
        float c = std::cos(a), sn = std::sin(a);
        float out = 1 + rough * Fractal(static_cast<float>(i) * 0.55f, z * 0.35f, seed);
        at = Vector3(-width * std::copysign(std::sqrt(std::abs(c)), c), height * std::sqrt(std::max(sn, 0.0f)), z) * Vector3(out, out, 1);
    };
    for (int j = 0; j <= along; ++j)
        for (int i = 0; i <= around; ++i) {
            Vector3 at;
            corner(i, length * static_cast<float>(j) / static_cast<float>(along), at);
            m.vertices.push_back(rock(at.x, at.y, at.z));
        }
    const auto ring = static_cast<uint32_t>(around + 1);
    for (uint32_t j = 0; j < static_cast<uint32_t>(along); ++j)
        for (uint32_t i = 0; i < static_cast<uint32_t>(around); ++i) {
            uint32_t a = base + j * ring + i, b = a + 1, c = a + ring, e = c + 1;
            for (uint32_t k : {a, b, c, b, e, c}) m.indices.push_back(k);
        }
    MeshBuilder builder(m);
    builder.SmoothNormals();
    // Seen from inside: every normal points at the tunnel's axis.
    for (size_t v = base; v < m.vertices.size(); ++v) {
        MeshVertex& mv = m.vertices[v];
        Vector3 toAxis(-mv.position.x, height * 0.4f - mv.position.y, 0);
        if (glm::dot(mv.normal, toAxis) < 0) mv.normal = -mv.normal;
    }
    // The ends: a fan from the middle of each end ring, facing in.
    for (int end = 0; end < 2; ++end) {
        auto first = static_cast<uint32_t>(end ? base + static_cast<uint32_t>(along) * ring : base);
        float z = end ? length : 0;
        auto middle = static_cast<uint32_t>(m.vertices.size());
        m.vertices.push_back(rock(0, height * 0.4f, z));
        for (uint32_t i = 0; i < ring; ++i) {
            MeshVertex v = m.vertices[first + i];
            v.normal = {0, 0, end ? -1.0f : 1.0f};
            m.vertices.push_back(v);
        }
        m.vertices[middle].normal = {0, 0, end ? -1.0f : 1.0f};
        for (uint32_t i = 0; i < ring; ++i)
            for (uint32_t k : {middle, middle + 1 + i, middle + 1 + (i + 1) % ring}) m.indices.push_back(k);
    }
    builder.Orient();
}

void Rock(PrimitiveMesh& m, const Params& p, int seed) {
    float size = Param(p, 0, 1);
    PrimitiveMesh ball = PrimitiveMesh::Sphere(MeshDetail{12, 5});
    MeshBuilder b(m);
    b.Add(ball, glm::scale(engine::Matrix4(1), Vector3(size, size * 0.7f, size)), Vector4(0.62f, 0.6f, 0.57f, 0));
    for (MeshVertex& v : m.vertices) {
        Vector3 n = glm::normalize(v.position + Vector3(1e-6f));
        float bump = 0.7f + 0.6f * Fractal(n.x * 2.1f + n.y * 1.3f, n.z * 2.1f - n.y * 0.7f, seed, 3);
        v.position *= bump;
        v.position.y = std::max(v.position.y, -0.1f * size);  // sits flat on the ground
        float shade = 0.75f + 0.25f * bump;
        v.color = Vector4(v.color.x * shade, v.color.y * shade, v.color.z * shade, 0);
    }
    b.SmoothNormals();
}

void Palm(PrimitiveMesh& m, const Params& p, int seed) {
    float height = Param(p, 0, 5), lean = Param(p, 1, 0.6f);
    int fronds = std::clamp(static_cast<int>(Param(p, 2, 7)), 3, 12);
    MeshBuilder b(m);
    const Vector4 bark(0.46f, 0.34f, 0.22f, 0), leaf(0.20f, 0.48f, 0.16f, 0), nut(0.35f, 0.25f, 0.12f, 0);
    const int pieces = 6;
    Vector3 last(0);
    for (int i = 1; i <= pieces; ++i) {
        float t = static_cast<float>(i) / pieces;
        Vector3 at(lean * t * t, height * t, 0);
        float r = 0.18f * (1.15f - 0.4f * t);
        b.Rod(last, at, r, bark * (i % 2 ? 1.0f : 0.85f) + Vector4(0, 0, 0, 0));
        last = at;
    }
    for (int f = 0; f < fronds; ++f) {
        float turn = 360.0f * static_cast<float>(f) / static_cast<float>(fronds) + 25 * Noise(static_cast<float>(f), 0.5f, seed);
        float droop = 25 + 20 * Noise(static_cast<float>(f), 3.5f, seed);
        Vector3 dir(std::cos(glm::radians(turn)), 0, std::sin(glm::radians(turn)));
        b.Box(last + dir * 1.1f + Vector3(0, -0.35f, 0), {2.4f, 0.05f, 0.55f}, leaf * (0.85f + 0.3f * Noise(static_cast<float>(f), 9, seed)),
              {0, -turn, -droop});
    }
    for (int c = 0; c < 3; ++c) {
        float a = 2 * kPi * static_cast<float>(c) / 3;
        b.Ball(last + Vector3(0.2f * std::cos(a), -0.25f, 0.2f * std::sin(a)), Vector3(0.13f), nut);
    }
}

void Plant(PrimitiveMesh& m, const Params& p, int seed) {
    float size = Param(p, 0, 1);
    int leaves = std::clamp(static_cast<int>(Param(p, 1, 6)), 2, 16);
    MeshBuilder b(m);
    for (int i = 0; i < leaves; ++i) {
        float turn = 360.0f * static_cast<float>(i) / static_cast<float>(leaves) + 40 * Noise(static_cast<float>(i), 1, seed);
        float tilt = 25 + 35 * Noise(static_cast<float>(i), 4, seed);
        float g = 0.35f + 0.25f * Noise(static_cast<float>(i), 8, seed);
        Vector3 dir(std::cos(glm::radians(turn)), 0, std::sin(glm::radians(turn)));
        Vector3 centre = dir * (0.35f * size) * std::sin(glm::radians(tilt)) + Vector3(0, 0.45f * size, 0);
        b.Box(centre, {0.9f * size, 0.04f, 0.28f * size}, Vector4(0.12f, g, 0.1f, 0), {0, -turn, 90 - tilt});
    }
}

}  // namespace play::shapes
