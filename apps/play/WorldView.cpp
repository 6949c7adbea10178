#include "apps/play/WorldView.h"

#include <algorithm>
#include <array>

#include "engine/core/GameObject.h"
#include "engine/present/Camera.h"
#include "engine/present/Light.h"
#include "engine/present/RenderSettings.h"
#include "engine/present/Renderer.h"
#include "engine/runtime/Engine.h"

namespace play {

using namespace engine;

namespace {
// The world is left-handed (+Z forward); eye space looks down -Z, so the view mirrors Z.
Matrix4 ViewFrom(const Transform& camera) {
    Matrix4 pose = glm::translate(Matrix4(1), camera.position()) * glm::mat4_cast(camera.rotation());
    return glm::scale(Matrix4(1), Vector3(1, 1, -1)) * glm::inverse(pose);
}

// The six planes of the view (x, y, z: inward normal, w: offset) from the clip matrix.
std::array<Vector4, 6> Frustum(const Matrix4& clip) {
    auto row = [&](int i) { return Vector4(clip[0][i], clip[1][i], clip[2][i], clip[3][i]); };
    return {row(3) + row(0), row(3) - row(0), row(3) + row(1), row(3) - row(1), row(3) + row(2), row(3) - row(2)};
}

bool Outside(const std::array<Vector4, 6>& planes, const Vector3& centre, float radius) {
    for (const Vector4& p : planes)
        if (glm::dot(Vector3(p), centre) + p.w < -radius * glm::length(Vector3(p))) return true;
    return false;
}
}  // namespace

WorldView WorldView::Gather(const Engine& engine, const Vector2& viewport) {
    WorldView w;
    w.fog = RenderSettings::fog;
    w.fogColor = RenderSettings::fogColor;
    w.fogDensity = RenderSettings::fogDensity;
    w.clearColor = w.fog ? w.fogColor : Sky();
    w.clearColor.a = 1;

    float pixelsPerUnitAtOne = 0;  // on the screen, for a size one unit away
    if (Camera* camera = Camera::main(); camera && camera->gameObject->activeInHierarchy()) {
        w.hasCamera = true;
        w.view = ViewFrom(*camera->transform);
        w.cameraPosition = camera->transform->position();
        float fov = glm::radians(std::clamp(camera->fieldOfView, 1.0f, 179.0f));
        w.projection = glm::perspective(fov, std::max(viewport.x / std::max(viewport.y, 1.0f), 1e-3f), kNear, kFar);
        pixelsPerUnitAtOne = viewport.y / 2 / std::tan(fov / 2);
    }
    const auto planes = Frustum(w.projection * w.view);

    engine.ForEachObject([&](GameObject& o) {
        if (!o.activeInHierarchy()) return;
        for (const auto& c : o.components()) {
            if (c->IsDestroyed()) continue;
            if (auto* r = dynamic_cast<Renderer*>(c.get()); r && r->enabled && w.hasCamera) {
                if (!PrimitiveMesh::Named(r->primitive)) continue;
                Matrix4 model = o.transform->localToWorldMatrix();
                Vector3 centre(model[3]);
                float stretch = std::max({glm::length(Vector3(model[0])), glm::length(Vector3(model[1])), glm::length(Vector3(model[2]))});
                float radius = PrimitiveMesh::BoundingRadius(r->primitive) * stretch;
                if (Outside(planes, centre, radius)) continue;
                float distance = glm::length(centre - w.cameraPosition);
                bool small = radius * pixelsPerUnitAtOne < kCoarseBelowPixels * std::max(distance, kNear);
                const PrimitiveMesh* mesh = PrimitiveMesh::Named(r->primitive, small);
                (r->color.a < 1 ? w.transparent : w.opaque).push_back({mesh, model, r->color, distance});
            } else if (auto* l = dynamic_cast<Light*>(c.get()); l && l->enabled && w.lights.size() < kMaxLights) {
                Color lit{l->color.r * l->intensity, l->color.g * l->intensity, l->color.b * l->intensity, 1};
                w.lights.push_back({math::Normalized(o.transform->forward()), lit});
            }
        }
    });
    std::stable_sort(w.transparent.begin(), w.transparent.end(),
                     [](const WorldDraw& a, const WorldDraw& b) { return a.distance > b.distance; });
    w.ambient = w.lights.empty() ? 1.0f : kLitAmbient;
    return w;
}

}  // namespace play
