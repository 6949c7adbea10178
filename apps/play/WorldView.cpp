/*
 * Turns the scene's state at one moment into plain lists and matrices that can be drawn from
 * without asking the engine again. Gather reads the settings and the main camera first, because
 * the view planes, the shadow centre and the on-screen sizes used in its walk over the objects
 * come from them. The walk sorts components into solid and see-through draws, shadow casters,
 * lights and particles. Then the lamps are ranked and cut, solids under them get finer meshes, and
 * the draws are sorted, in that order. SkyAlong, RayThrough and ShadowLight work from the gathered
 * fields alone.
 */
#include "apps/play/WorldView.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "apps/play/ParticleSpray.h"
#include "apps/play/ShadowMap.h"
#include "apps/play/ShapeMesh.h"
#include "engine/core/GameObject.h"
#include "engine/present/Camera.h"
#include "engine/present/Light.h"
#include "engine/present/ParticleEffect.h"
#include "engine/present/QualitySettings.h"
#include "engine/present/RenderSettings.h"
#include "engine/present/Renderer.h"
#include "engine/runtime/Engine.h"
#include "engine/runtime/Time.h"

namespace play {

using namespace engine;

namespace {
// The world is left-handed (+Z forward); eye space looks down -Z, so the view mirrors Z.
Matrix4 ViewFrom(const Transform& camera) {
    // Only position and rotation go in, so a scale on the camera's object does not stretch the
    // view. The mirror applies after the inverse: a point 5 in front of the camera comes out at z
    // = -5.
    Matrix4 pose = glm::translate(Matrix4(1), camera.position()) * glm::mat4_cast(camera.rotation());
    return glm::scale(Matrix4(1), Vector3(1, 1, -1)) * glm::inverse(pose);
}

// The six planes of the view (x, y, z: inward normal, w: offset) from the clip matrix.
std::array<Vector4, 6> Frustum(const Matrix4& clip) {
    // glm stores columns first, so row i takes component i of each column. A point is inside while
    // -w <= x <= w, and likewise for y and z; x >= -w, for one, becomes row(3) + row(0).
    auto row = [&](int i) { return Vector4(clip[0][i], clip[1][i], clip[2][i], clip[3][i]); };
    return {row(3) + row(0), row(3) - row(0), row(3) + row(1), row(3) - row(1), row(3) + row(2), row(3) - row(2)};
}

bool Outside(const std::array<Vector4, 6>& planes, const Vector3& centre, float radius) {
    // The planes are not normalised, so the radius is scaled by the normal's length instead: with
    // a normal of length 2 and a radius of 3, the sphere is out below -6. A sphere just past a
    // corner may still count as inside, which costs a draw but loses no shape.
    for (const Vector4& p : planes)
        if (glm::dot(Vector3(p), centre) + p.w < -radius * glm::length(Vector3(p))) return true;
    return false;
}

int PatternIndex(const std::string& name) {
    const auto& names = Renderer::Textures();
    auto it = std::find(names.begin(), names.end(), name);
    // An unknown name gives 0, the same as no pattern.
    return it == names.end() ? 0 : static_cast<int>(it - names.begin());
}

struct SkyColours {
    Color horizon, zenith;
};

// Any name but "day" and "dusk" gets the night colours, so callers deal with the empty name first.
SkyColours SkyNamed(const std::string& sky) {
    if (sky == "day") return {{0.78f, 0.86f, 0.92f, 1}, {0.26f, 0.50f, 0.86f, 1}};
    if (sky == "dusk") return {{0.95f, 0.55f, 0.32f, 1}, {0.20f, 0.16f, 0.38f, 1}};
    return {{0.07f, 0.08f, 0.14f, 1}, {0.01f, 0.01f, 0.04f, 1}};  // night
}

WorldLight LightOf(const Light& l, const Transform& t) {
    WorldLight w;
    // Any type other than "Point" or "Spot" counts as directional.
    w.kind = l.type == "Point" ? WorldLight::Kind::Point : l.type == "Spot" ? WorldLight::Kind::Spot : WorldLight::Kind::Directional;
    w.position = t.position();
    w.direction = math::Normalized(t.forward());
    w.color = {l.color.r * l.intensity, l.color.g * l.intensity, l.color.b * l.intensity, 1};
    w.range = std::max(l.range, 0.01f);
    // spotAngle is the whole cone, hence the half: 60 degrees gives cos 30, about 0.87. Other
    // kinds keep -2, which no cosine falls below.
    if (w.kind == WorldLight::Kind::Spot) w.cosCone = std::cos(glm::radians(std::clamp(l.spotAngle, 1.0f, 179.0f) / 2));
    // A light too dim to see by casts no shadow worth the shadow map's cost.
    w.shadows = l.shadows && 0.3f * w.color.r + 0.59f * w.color.g + 0.11f * w.color.b > 0.2f;
    return w;
}
}  // namespace

Color WorldView::SkyAlong(const Vector3& direction) const {
    if (sky.empty()) return clearColor;
    SkyColours s = SkyNamed(sky);
    // The root makes the colour change fastest near the horizon: a height of 0.25 is already half
    // way up. Directions below the horizon clamp to 0 and take its colour.
    float up = std::sqrt(std::clamp(math::Normalized(direction).y, 0.0f, 1.0f));
    // Fog takes the horizon; light fog leaves the sky above it, thick fog hides it all.
    Color horizon = fog ? fogColor : s.horizon;
    // At a density of 0.01 this is exp(-0.6), about 0.55, so even straight up the zenith's colour
    // comes only a little over half way through.
    float clear = fog ? std::exp(-fogDensity * 60) : 1.0f;
    Color c = Color::Lerp(horizon, s.zenith, up * clear);
    c.a = 1;
    return c;
}

Vector3 WorldView::RayThrough(Vector2 pixel, Vector2 viewport) const {
    // Pixels become -1 to 1 on both axes, with z = 1 for the far plane: (400, 300) on an 800 by
    // 600 screen gives (0, 0), the middle of the view.
    Vector4 ndc(2 * pixel.x / viewport.x - 1, 2 * pixel.y / viewport.y - 1, 1, 1);
    Vector4 far = glm::inverse(projection * view) * ndc;
    // Dividing by w undoes the perspective and gives a world point, from which the eye's position
    // leaves the direction.
    return math::Normalized(Vector3(far) / far.w - cameraPosition);
}

// Lamps are in `locals` and are not considered, even with their shadows flag set. The pointer
// leads into `lights`, so it lasts only while that list is unchanged.
const WorldLight* WorldView::ShadowLight() const {
    for (const WorldLight& l : lights)
        if (l.shadows) return &l;
    return nullptr;
}

WorldView WorldView::Gather(const Engine& engine, const Vector2& viewport) {
    WorldView w;
    w.quality = RenderQuality::ForLevel(QualitySettings::GetQualityLevel());
    w.time = Time::time;
    w.fog = RenderSettings::fog;
    w.fogColor = RenderSettings::fogColor;
    w.fogDensity = RenderSettings::fogDensity;
    w.sky = RenderSettings::sky;
    w.vignette = w.quality.vignette ? std::clamp(RenderSettings::vignette, 0.0f, 1.0f) : 0;
    w.grain = w.quality.grain ? std::clamp(RenderSettings::grain, 0.0f, 1.0f) : 0;
    w.clearColor = w.fog ? w.fogColor : w.sky.empty() ? Sky() : SkyNamed(w.sky).horizon;
    // Uses the same 60 as SkyAlong: a density above about 0.065 brings the value under 0.02, and
    // the sky is not shown.
    w.skyShows = !w.sky.empty() && (!w.fog || std::exp(-w.fogDensity * 60) > 0.02f);
    w.clearColor.a = 1;

    float pixelsPerUnitAtOne = 0;  // on the screen, for a size one unit away
    if (Camera* camera = Camera::main(); camera && camera->gameObject->activeInHierarchy()) {
        w.hasCamera = true;
        w.view = ViewFrom(*camera->transform);
        w.cameraPosition = camera->transform->position();
        w.cameraRight = camera->transform->right();
        w.cameraUp = camera->transform->up();
        float fov = glm::radians(std::clamp(camera->fieldOfView, 1.0f, 179.0f));
        w.projection = glm::perspective(fov, std::max(viewport.x / std::max(viewport.y, 1.0f), 1e-3f), kNear, kFar);
        // Half the screen's height over the tangent of half the angle: 1080 pixels at 60 degrees
        // give 540 / 0.577, about 935 pixels per unit.
        pixelsPerUnitAtOne = viewport.y / 2 / std::tan(fov / 2);
        w.shadowCentre = ShadowMap::Centre(w.cameraPosition);
    }
    // Without a camera both matrices are the identity and the planes mean nothing, so the walk
    // checks hasCamera before it relies on them.
    const auto planes = Frustum(w.projection * w.view);
    ParticleSpray spray(w.quality.particles);
    // Flat solids that may lie under a lamp: with lamps per vertex, a two-triangle face would
    // show no pool, so those a lamp reaches get meshes cut finer once the lamps are known.
    struct Receiver {
        // An index, since `opaque` may move its elements as it grows; it holds only until that
        // list is sorted.
        size_t draw;
        const std::string* primitive;
        Vector3 centre, size;
        float radius;
    };
    std::vector<Receiver> receivers;

    engine.ForEachObject([&](GameObject& o) {
        if (!o.activeInHierarchy()) return;
        for (const auto& c : o.components()) {
            if (c->IsDestroyed()) continue;
            if (auto* r = dynamic_cast<Renderer*>(c.get()); r && r->enabled && w.hasCamera) {
                const Shape* shape = r->mesh.empty() ? nullptr : ShapeMesh::Get(r->mesh, r->params, r->seed);
                if (!shape && !PrimitiveMesh::Named(r->primitive)) continue;
                Matrix4 model = o.transform->localToWorldMatrix();
                Vector3 centre(model[3]);
                // The longest axis scales the radius, so the sphere still covers an unevenly
                // stretched shape: scales of 1, 3 and 2 turn 0.5 into 1.5.
                float stretch = std::max({glm::length(Vector3(model[0])), glm::length(Vector3(model[1])), glm::length(Vector3(model[2]))});
                float radius = (shape ? shape->radius : PrimitiveMesh::BoundingRadius(r->primitive)) * stretch;
                bool casts = shape ? r->mesh != "terrain" && r->mesh != "water" && r->mesh != "tunnel" : r->primitive != "plane";
                if (casts && r->color.a >= 1 && glm::length(centre - w.shadowCentre) - radius < ShadowMap::kGather)
                    w.casters.push_back({r, shape ? &shape->mesh : PrimitiveMesh::Named(r->primitive, true), model});
                // This must follow the caster step, or shapes out of view would lose the shadows
                // they throw into it.
                if (Outside(planes, centre, radius)) continue;
                float distance = glm::length(centre - w.cameraPosition);
                WorldDraw d;
                if (shape) {
                    d.mesh = &shape->mesh;
                    d.wave = shape->wave;
                } else {
                    // Compares the radius in pixels with the limit, multiplied through by the
                    // distance to avoid a division. A radius of 0.5 at distance 50, with 935
                    // pixels per unit, covers about 9 pixels.
                    bool small = radius * pixelsPerUnitAtOne < w.quality.coarseBelowPixels * std::max(distance, kNear);
                    d.mesh = PrimitiveMesh::Named(r->primitive, small);
                }
                d.model = model;
                d.color = r->color;
                d.emission = r->emission;
                d.pattern = w.quality.patterns ? PatternIndex(r->texture) : 0;
                d.patternScale = r->textureScale;
                d.roughness = std::clamp(r->roughness, 0.0f, 1.0f);
                // Big shapes (the ground, walls) go last among the solid ones: what stands in front
                // of them then hides their pixels before they are shaded.
                d.distance = r->color.a < 1 ? distance : distance + radius;
                // The size of `opaque` is the slot the push below fills, so this must come before
                // it and accept solid colours only.
                if (!shape && r->color.a >= 1 && w.quality.lampCell > 0 && (r->primitive == "plane" || r->primitive == "cube"))
                    receivers.push_back({w.opaque.size(), &r->primitive, centre,
                                         {glm::length(Vector3(model[0])), glm::length(Vector3(model[1])), glm::length(Vector3(model[2]))}, radius});
                (r->color.a < 1 ? w.transparent : w.opaque).push_back(d);
            } else if (auto* l = dynamic_cast<Light*>(c.get()); l && l->enabled) {
                WorldLight light = LightOf(*l, *o.transform);
                if (light.kind == WorldLight::Kind::Directional) {
                    // Directional lights past the limit are dropped in scene order, whatever their
                    // brightness.
                    if (w.lights.size() < kMaxDirectional) w.lights.push_back(light);
                } else if (!w.hasCamera || !Outside(planes, light.position, light.range)) {
                    w.locals.push_back(light);
                }
            } else if (auto* p = dynamic_cast<ParticleEffect*>(c.get()); p && p->enabled && p->isPlaying()) {
                spray.Add(*p, *o.transform, w.particles);
            }
        }
    });
    // The lamps that matter most are the ones nearest the eye.
    auto nearer = [&](const WorldLight& a, const WorldLight& b) {
        // Ranks by the distance to the edge of a lamp's reach: one 20 away with range 15 scores 5
        // and beats one 8 away with range 2, which scores 6. Inside the reach the score is
        // negative.
        return glm::length(a.position - w.cameraPosition) - a.range < glm::length(b.position - w.cameraPosition) - b.range;
    };
    std::stable_sort(w.locals.begin(), w.locals.end(), nearer);
    if (w.locals.size() > kMaxLocal) w.locals.resize(kMaxLocal);
    // Runs after the cut, so a dropped lamp causes no finer mesh, and before the sort, which would
    // make the indices point at other draws.
    if (!w.quality.pixelLights)
        for (const Receiver& r : receivers)
            if (std::any_of(w.locals.begin(), w.locals.end(),
                            [&](const WorldLight& l) { return glm::length(l.position - r.centre) < l.range + r.radius; }))
                w.opaque[r.draw].mesh = PrimitiveMesh::Diced(*r.primitive, r.size, w.quality.lampCell);
    std::stable_sort(w.opaque.begin(), w.opaque.end(),
                     [](const WorldDraw& a, const WorldDraw& b) { return a.distance < b.distance; });
    std::stable_sort(w.transparent.begin(), w.transparent.end(),
                     [](const WorldDraw& a, const WorldDraw& b) { return a.distance > b.distance; });
    if (!w.lights.empty() || !w.locals.empty()) w.ambient = RenderSettings::ambientLight;
    return w;
}

}  // namespace play
