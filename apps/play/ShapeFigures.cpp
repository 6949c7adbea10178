// Figures: a person, a seal and the boss. Parts stand where a body's would, so a figure reads
// at a distance in the fog; the feet are at y = 0 (the boss: its middle) and the figure faces +Z.
// A person and the boss also come in parts, each about the joint it turns on, so a figure put
// together from child objects (prefabs/human.json) can be moved limb by limb by an animator.
#include "apps/play/MeshBuilder.h"
#include "apps/play/ShapeMesh.h"

namespace play::shapes {

using engine::Vector3;
using engine::Vector4;

namespace {
// Where a person's joints are, for a figure 1.8 m tall standing at the origin.
const Vector3 kHips(0, 0.92f, 0), kNeck(0, 1.5f, 0), kShoulder(0.27f, 1.42f, 0), kHip(0.1f, 0.92f, 0);
enum HumanPart { kWholeHuman, kTorso, kHead, kArm, kLeg };
enum BossPart { kWholeBoss, kBossBody, kBossArmLeft, kBossArmRight };
}  // namespace

void Human(PrimitiveMesh& m, const Params& p, int seed) {
    float h = Param(p, 0, 1.8f) / 1.8f;
    auto part = static_cast<int>(Param(p, 4, kWholeHuman));
    Vector4 shirt(Param(p, 1, 0.3f), Param(p, 2, 0.35f), Param(p, 3, 0.5f), 0);
    float tone = 0.55f + 0.35f * Noise(static_cast<float>(seed), 0.5f, 11);
    Vector4 skin(0.95f * tone + 0.05f, 0.75f * tone, 0.6f * tone, 0), trousers(0.18f, 0.18f, 0.22f, 0);
    Vector4 hair(0.12f * tone, 0.09f * tone, 0.07f * tone, 0), shoe(0.1f, 0.08f, 0.07f, 0), eye(0.05f, 0.05f, 0.05f, 1);
    MeshBuilder b(m);
    // Each part is laid out about its joint; the whole figure puts every part at its joint.
    auto head = [&](Vector3 at) {
        b.Ball(at + Vector3(0, 0.12f, 0) * h, Vector3(0.12f, 0.14f, 0.13f) * h, skin);
        b.Ball(at + Vector3(0, 0.17f, -0.02f) * h, Vector3(0.125f, 0.1f, 0.125f) * h, hair);
        for (float x : {-0.045f, 0.045f}) b.Ball(at + Vector3(x, 0.15f, 0.12f) * h, Vector3(0.018f) * h, eye);
    };
    auto torso = [&](Vector3 at) {
        b.Rod(at + Vector3(0, 0.53f, 0) * h, at + Vector3(0, 0.6f, 0) * h, 0.05f * h, skin);
        b.Box(at + Vector3(0, 0.25f, 0) * h, Vector3(0.42f, 0.58f, 0.22f) * h, shirt);
    };
    auto arm = [&](Vector3 at) {
        b.Rod(at, at + Vector3(0, -0.57f, 0.03f) * h, 0.055f * h, shirt);
        b.Ball(at + Vector3(0, -0.62f, 0.03f) * h, Vector3(0.05f) * h, skin);
    };
    auto leg = [&](Vector3 at) {
        b.Rod(at + Vector3(0, -0.02f, 0) * h, at + Vector3(0, -0.87f, 0) * h, 0.075f * h, trousers);
        b.Box(at + Vector3(0, -0.88f, 0.05f) * h, Vector3(0.11f, 0.08f, 0.24f) * h, shoe);
    };
    switch (part) {
        case kTorso: torso({}); break;
        case kHead: head({}); break;
        case kArm: arm({}); break;
        case kLeg: leg({}); break;
        default:
            head(kNeck * h);
            torso(kHips * h);
            for (float side : {-1.0f, 1.0f}) {
                arm(kShoulder * Vector3(side, 1, 1) * h);
                leg(kHip * Vector3(side, 1, 1) * h);
            }
    }
}

void Seal(PrimitiveMesh& m, const Params& p, int seed) {
    float k = Param(p, 0, 1.6f) / 1.6f;
    float shade = 0.85f + 0.15f * Noise(static_cast<float>(seed), 1.5f, 4);
    Vector4 fur(0.42f * shade, 0.4f * shade, 0.38f * shade, 0), belly(0.6f, 0.57f, 0.5f, 0);
    MeshBuilder b(m);
    b.Ball(Vector3(0, 0.28f, 0) * k, Vector3(0.32f, 0.27f, 0.72f) * k, fur);
    b.Ball(Vector3(0, 0.2f, 0.05f) * k, Vector3(0.28f, 0.2f, 0.6f) * k, belly);
    b.Ball(Vector3(0, 0.5f, 0.62f) * k, Vector3(0.2f, 0.19f, 0.23f) * k, fur, {-20, 0, 0});
    b.Ball(Vector3(0, 0.45f, 0.82f) * k, Vector3(0.09f, 0.08f, 0.08f) * k, belly);
    for (float x : {-0.09f, 0.09f}) b.Ball(Vector3(x, 0.56f, 0.8f) * k, Vector3(0.035f) * k, Vector4(0.02f, 0.02f, 0.02f, 1));
    for (float x : {-0.3f, 0.3f}) b.Box(Vector3(x, 0.08f, 0.2f) * k, Vector3(0.3f, 0.05f, 0.2f) * k, fur, {0, x > 0 ? 25.0f : -25.0f, 0});
    b.Box(Vector3(0, 0.08f, -0.78f) * k, Vector3(0.45f, 0.05f, 0.22f) * k, fur);
}

void Boss(PrimitiveMesh& m, const Params& p, int) {
    // Pale, so the renderer's colour (which the fight animates) gives its hide; centred on its
    // middle like the capsule it stands in for. Its arms hang from the shoulders at y = 0.85.
    float k = Param(p, 0, 3.5f) / 3.5f;
    auto part = static_cast<int>(Param(p, 1, kWholeBoss));
    Vector4 hide(0.95f, 0.9f, 0.88f, 0), bone(1.6f, 1.55f, 1.4f, 0), eye(1, 0.2f, 0.1f, 1);
    MeshBuilder b(m);
    auto arm = [&](float x, Vector3 shoulder) {
        auto at = [&](Vector3 v) { return (v - Vector3(x, 2.6f, 0)) * k + shoulder; };
        b.Rod(at({x, 2.6f, 0}), at({x * 1.25f, 1.4f, 0.35f}), 0.2f * k, hide);
        b.Rod(at({x * 1.25f, 1.4f, 0.35f}), at({x * 1.2f, 0.5f, 0.6f}), 0.16f * k, hide);
        for (float f : {-0.1f, 0.0f, 0.1f}) b.Rod(at({x * 1.2f, 0.5f, 0.6f}), at({x * 1.2f + f, 0.15f, 0.85f}), 0.03f * k, bone);
    };
    if (part == kBossArmLeft || part == kBossArmRight) {
        arm(part == kBossArmLeft ? -0.95f : 0.95f, {});
        return;
    }
    b.Ball(Vector3(0, 2.1f, 0) * k, Vector3(0.9f, 0.95f, 0.7f) * k, hide, {15, 0, 0});
    b.Ball(Vector3(0, 1.2f, 0) * k, Vector3(0.6f, 0.6f, 0.5f) * k, hide);
    b.Ball(Vector3(0, 3.0f, 0.35f) * k, Vector3(0.42f, 0.4f, 0.45f) * k, hide);
    for (float x : {-0.2f, 0.2f}) {
        b.Ball(Vector3(x, 3.05f, 0.75f) * k, Vector3(0.08f) * k, eye);
        b.Rod(Vector3(x * 1.5f, 3.3f, 0.3f) * k, Vector3(x * 3.2f, 3.9f, 0.1f) * k, 0.06f * k, bone);
    }
    if (part == kWholeBoss)
        for (float x : {-0.95f, 0.95f}) arm(x, Vector3(x, 2.6f, 0) * k);
    for (float x : {-0.35f, 0.35f}) b.Rod(Vector3(x, 1.0f, 0) * k, Vector3(x * 1.2f, 0, 0.1f) * k, 0.22f * k, hide);
    for (float x : {-0.1f, 0.0f, 0.1f}) b.Rod(Vector3(x, 2.8f, 0.75f) * k, Vector3(x, 2.7f, 0.8f) * k, 0.02f * k, bone);
    for (MeshVertex& v : m.vertices) v.position.y -= 1.75f * k;
}

}  // namespace play::shapes
