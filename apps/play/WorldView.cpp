#include "apps/play/WorldView.h"

#include <algorithm>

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
}  // namespace

WorldView WorldView::Gather(const Engine& engine, float aspect) {
    WorldView w;
    w.fog = RenderSettings::fog;
    w.fogColor = RenderSettings::fogColor;
    w.fogDensity = RenderSettings::fogDensity;
    w.clearColor = w.fog ? w.fogColor : Sky();
    w.clearColor.a = 1;

    if (Camera* camera = Camera::main(); camera && camera->gameObject->activeInHierarchy()) {
        w.hasCamera = true;
        w.view = ViewFrom(*camera->transform);
        w.cameraPosition = camera->transform->position();
        float fov = std::clamp(camera->fieldOfView, 1.0f, 179.0f);
        w.projection = glm::perspective(glm::radians(fov), std::max(aspect, 1e-3f), kNear, kFar);
    }

    engine.ForEachObject([&](GameObject& o) {
        if (!o.activeInHierarchy()) return;
        for (const auto& c : o.components()) {
            if (c->IsDestroyed()) continue;
            if (auto* r = dynamic_cast<Renderer*>(c.get()); r && r->enabled) {
                const PrimitiveMesh* mesh = PrimitiveMesh::Named(r->primitive);
                if (!mesh) continue;
                Matrix4 model = o.transform->localToWorldMatrix();
                float distance = glm::length(Vector3(model[3]) - w.cameraPosition);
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
