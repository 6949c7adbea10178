#include "apps/play/WorldView.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/present/Camera.h"
#include "engine/present/Light.h"
#include "engine/present/QualitySettings.h"
#include "engine/present/RenderSettings.h"
#include "engine/present/Renderer.h"
#include "engine/runtime/Engine.h"

namespace {

using namespace engine;
using play::WorldView;

class WorldViewTest : public ::testing::Test {
protected:
    Engine engine;
    GameObject* camera = GameObject::Create("Main Camera");

    void SetUp() override {
        camera->tag = "MainCamera";
        camera->AddComponent<Camera>();
    }
    Renderer* Shape(const char* name, Vector3 at, Color color = Color::White(), const char* primitive = "cube") {
        GameObject* o = GameObject::Create(name);
        o->transform->localPosition = at;
        auto* r = o->AddComponent<Renderer>();
        r->primitive = primitive;
        r->color = color;
        return r;
    }
    // Where a world point lands in normalised device coordinates.
    static Vector3 Project(const WorldView& w, Vector3 p) {
        Vector4 clip = w.projection * w.view * Vector4(p, 1);
        return Vector3(clip) / clip.w;
    }
};

// What is hidden does not reach the painter; what shows keeps its colour and place, and
// see-through shapes come farthest first.
TEST_F(WorldViewTest, DrawsOnlyWhatShows) {
    Shape("shown", {0, 0, 5}, {1, 0, 0, 1});
    Shape("switched off", {0, 0, 5})->enabled = false;
    Shape("inactive", {0, 0, 5})->gameObject->SetActive(false);
    GameObject* parent = GameObject::Create("parent");
    Shape("under an inactive parent", {0, 0, 5})->transform->SetParent(parent->transform);
    parent->SetActive(false);
    Shape("near glass", {0, 0, 3}, {1, 1, 1, 0.5f}, "sphere");
    Shape("far glass", {0, 0, 9}, {1, 1, 1, 0.5f}, "plane");

    WorldView w = WorldView::Gather(engine, {300, 200});
    ASSERT_TRUE(w.hasCamera);
    ASSERT_EQ(w.opaque.size(), 1u);
    EXPECT_EQ(w.opaque[0].color, (Color{1, 0, 0, 1}));
    EXPECT_EQ(Vector3(w.opaque[0].model[3]), Vector3(0, 0, 5));
    ASSERT_EQ(w.transparent.size(), 2u);
    EXPECT_FLOAT_EQ(w.transparent[0].distance, 9);
    EXPECT_FLOAT_EQ(w.transparent[1].distance, 3);
}

// The world is left-handed: with the camera looking along +Z, +X is on the right of the
// picture and +Y at the top; a wider field of view brings the edges in.
TEST_F(WorldViewTest, CameraLooksAlongItsForwardWithItsFieldOfView) {
    camera->transform->localPosition = {1, 2, -10};
    camera->transform->LookAt({1, 2, 0});
    WorldView w = WorldView::Gather(engine, {100, 100});
    EXPECT_NEAR(Project(w, {1, 2, 0}).x, 0, 1e-5f);
    EXPECT_NEAR(Project(w, {1, 2, 0}).y, 0, 1e-5f);
    EXPECT_GT(Project(w, {2, 2, 0}).x, 0);
    EXPECT_GT(Project(w, {1, 3, 0}).y, 0);
    float narrow = Project(w, {3, 2, 0}).x;
    camera->GetComponent<Camera>()->fieldOfView = 90;
    float wide = Project(WorldView::Gather(engine, {100, 100}), {3, 2, 0}).x;
    EXPECT_LT(wide, narrow);
    EXPECT_NEAR(wide, 0.2f, 1e-4f);  // 2 across at 10 away with tan(45°) = 1

    camera->transform->SetRotation(math::Euler(0, 90, 0));  // now facing +X
    w = WorldView::Gather(engine, {100, 100});
    EXPECT_LT(std::abs(Project(w, {11, 2, -10}).x), 1e-5f);
    EXPECT_GT(Project(w, {11, 2, -20}).x, 0);  // -Z is on the right when facing +X
}

TEST_F(WorldViewTest, LightsFogAndSky) {
    GameObject* sun = GameObject::Create("sun");
    sun->transform->localRotation = math::Euler(90, 0, 0);  // straight down
    auto* light = sun->AddComponent<Light>();
    light->color = {1, 0.5f, 0, 1};
    light->intensity = 2;
    GameObject::Create("off")->AddComponent<Light>()->enabled = false;

    WorldView w = WorldView::Gather(engine, {100, 100});
    ASSERT_EQ(w.lights.size(), 1u);
    EXPECT_NEAR(w.lights[0].direction.y, -1, 1e-5f);
    EXPECT_EQ(w.lights[0].color, (Color{2, 1, 0, 1}));
    EXPECT_FLOAT_EQ(w.ambient.g, WorldView::kLitAmbient);
    EXPECT_FALSE(w.fog);
    EXPECT_EQ(w.clearColor, WorldView::Sky());

    RenderSettings::fog = true;
    RenderSettings::fogColor = {0.1f, 0.2f, 0.3f, 1};
    RenderSettings::fogDensity = 0.2f;
    w = WorldView::Gather(engine, {100, 100});
    EXPECT_TRUE(w.fog);
    EXPECT_EQ(w.clearColor, RenderSettings::fogColor);
    EXPECT_FLOAT_EQ(w.fogDensity, 0.2f);

    light->enabled = false;
    EXPECT_FLOAT_EQ(WorldView::Gather(engine, {100, 100}).ambient.g, 1);
}

// Shapes wholly outside the view cost nothing; one reaching into it is kept. Round shapes small
// on the screen take the coarse mesh, near ones the fine one; a cube has only one.
TEST_F(WorldViewTest, LeavesOutWhatIsOutOfViewAndCoarsensWhatIsSmall) {
    QualitySettings::SetQualityLevel(5);  // the finest level, where only the far ball is small enough
    Shape("behind", {0, 0, -5}, Color::White(), "sphere");
    Shape("far left", {-50, 0, 10}, Color::White(), "sphere");
    Shape("beyond the far plane", {0, 0, 2000}, Color::White(), "sphere");
    Renderer* wide = Shape("edge of a wide plane", {-12, 0, 10}, Color::White(), "plane");
    wide->transform->localScale = {10, 1, 10};  // reaches 5 m towards the view
    Renderer* nearBall = Shape("near", {0, 0, 3}, Color::White(), "sphere");
    Renderer* farBall = Shape("far", {0, 0, 200}, Color::White(), "sphere");
    Renderer* farBox = Shape("far box", {1, 0, 200}, Color::White(), "cube");

    WorldView w = WorldView::Gather(engine, {640, 480});
    std::vector<std::string> drawn;
    for (const auto& d : w.opaque)
        for (Renderer* r : {wide, nearBall, farBall, farBox})
            if (Vector3(d.model[3]) == r->transform->position()) {
                drawn.push_back(r->gameObject->name);
                bool coarse = d.mesh == play::PrimitiveMesh::Named(r->primitive, true) &&
                              d.mesh != play::PrimitiveMesh::Named(r->primitive, false);
                EXPECT_EQ(coarse, r == farBall) << r->gameObject->name;
            }
    // Near first, so what stands in front hides what is behind before it is shaded.
    EXPECT_EQ(drawn, (std::vector<std::string>{"near", "edge of a wide plane", "far", "far box"}));
    EXPECT_EQ(w.opaque.size(), 4u);

    farBall->transform->localScale = Vector3(20);  // now large on the screen
    w = WorldView::Gather(engine, {640, 480});
    auto big = std::find_if(w.opaque.begin(), w.opaque.end(), [](const auto& d) { return Vector3(d.model[3]) == Vector3(0, 0, 200); });
    ASSERT_NE(big, w.opaque.end());
    EXPECT_EQ(big->mesh, play::PrimitiveMesh::Named("sphere"));
}

TEST_F(WorldViewTest, NoMainCameraNoWorld) {
    camera->tag = "Untagged";
    EXPECT_FALSE(WorldView::Gather(engine, {100, 100}).hasCamera);
}

// With lamps lit per vertex, a flat solid a lamp reaches is drawn cut into cells, so its pool
// shows; one out of every lamp's reach stays two triangles, and lamps per pixel need no cells.
TEST_F(WorldViewTest, FlatSolidsUnderALampAreCutFineWhenLampsArePerVertex) {
    Renderer* road = Shape("road", {0, -1, 10}, Color::White(), "plane");
    road->transform->localScale = {8, 1, 12};
    Renderer* wall = Shape("far wall", {0, 0, 80}, Color::White(), "cube");
    wall->transform->localScale = {20, 6, 1};
    GameObject* lamp = GameObject::Create("lamp");
    lamp->transform->localPosition = {0, 3, 10};
    auto* light = lamp->AddComponent<Light>();
    light->type = "Point";
    light->range = 8;
    auto meshOf = [&](const WorldView& w, Renderer* r) {
        auto it = std::find_if(w.opaque.begin(), w.opaque.end(), [&](const auto& d) { return Vector3(d.model[3]) == r->transform->position(); });
        return it == w.opaque.end() ? nullptr : it->mesh;
    };
    struct Case {
        int level;
        bool roadCut;
    } cases[] = {{0, true}, {2, true}, {3, false}, {5, false}};
    for (const Case& c : cases) {
        QualitySettings::SetQualityLevel(c.level);
        const WorldView w = WorldView::Gather(engine, {640, 480});
        const play::PrimitiveMesh* roadMesh = meshOf(w, road);
        ASSERT_NE(roadMesh, nullptr) << "level " << c.level;
        EXPECT_EQ(roadMesh->indices.size() > 6, c.roadCut) << "level " << c.level;
        EXPECT_EQ(meshOf(w, wall), play::PrimitiveMesh::Named("cube")) << "out of the lamp's reach, level " << c.level;
    }
    light->enabled = false;  // no lamp, nothing to cut for
    QualitySettings::SetQualityLevel(0);
    EXPECT_EQ(meshOf(WorldView::Gather(engine, {640, 480}), road), play::PrimitiveMesh::Named("plane"));
}

}  // namespace
