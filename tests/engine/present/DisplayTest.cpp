/*
 * Exercises the engine's presentation state: static screen, quality, cursor, listener and fog
 * settings, the choice of main camera, colour gradients and particle effects. Every test starts an
 * Engine before it creates objects or changes the statics. Those statics outlive a single test, so
 * expectations about defaults rest on them being put back for each new engine, which the first
 * test checks by itself.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/present/AudioListener.h"
#include "engine/present/Camera.h"
#include "engine/present/Cursor.h"
#include "engine/present/Gradient.h"
#include "engine/present/ParticleEffect.h"
#include "engine/present/QualitySettings.h"
#include "engine/present/RenderSettings.h"
#include "engine/present/SceneRenderSettings.h"
#include "engine/present/Screen.h"
#include "engine/runtime/Engine.h"
#include "engine/runtime/Time.h"
#include "support/CodeScenes.h"

using namespace engine;

namespace {

// Compares with a tolerance, since blended floats rarely come out exact. A failure points at a
// line in here, so the text in what has to tell which case it was.
void ExpectColor(const Color& got, const Color& want, const std::string& what) {
    EXPECT_NEAR(got.r, want.r, 1e-5) << what;
    EXPECT_NEAR(got.g, want.g, 1e-5) << what;
    EXPECT_NEAR(got.b, want.b, 1e-5) << what;
    EXPECT_NEAR(got.a, want.a, 1e-5) << what;
}

TEST(Display, StaticStateStartsOverWithEveryNewEngine) {
    struct Case {
        const char* what;
        std::function<void()> change;
        // Joins two conditions, so one altered value is enough to make it false after change(),
        // while the second engine must have both back.
        std::function<bool()> atDefault;
    } cases[] = {
        {"screen", [] { Screen::SetResolution(800, 600, false); },
         [] { return Screen::currentResolution == Resolution{1920, 1080, 60} && Screen::fullScreen; }},
        {"quality", [] { QualitySettings::SetQualityLevel(1); QualitySettings::vSyncCount = 0; },
         [] { return QualitySettings::GetQualityLevel() == 0 && QualitySettings::vSyncCount == 1; }},
        {"cursor", [] { Cursor::lockState = CursorLockMode::Confined; Cursor::visible = false; },
         [] { return Cursor::lockState == CursorLockMode::None && Cursor::visible; }},
        {"listener", [] { AudioListener::pause = true; AudioListener::volume = 0; },
         [] { return !AudioListener::pause && AudioListener::volume == 1; }},
        {"fog", [] { RenderSettings::fog = true; RenderSettings::fogDensity = 0.1f; },
         [] { return !RenderSettings::fog && RenderSettings::fogDensity == 0.01f; }},
    };
    for (const Case& c : cases) {
        {
            Engine first;
            EXPECT_TRUE(c.atDefault()) << c.what;
            c.change();
            // Proves that change() moved something; without it the last check would hold even if
            // nothing were reset.
            EXPECT_FALSE(c.atDefault()) << c.what;
        }
        Engine second;
        EXPECT_TRUE(c.atDefault()) << c.what;
    }
}

TEST(Display, MainCameraIsTheFirstActiveEnabledCameraTaggedMainCamera) {
    Engine e;
    EXPECT_EQ(Camera::main(), nullptr);
    GameObject::Create("Untagged")->AddComponent<Camera>();
    auto tagged = [](const char* name) {
        GameObject* o = GameObject::Create(name);
        o->tag = "MainCamera";
        return o->AddComponent<Camera>();
    };
    Camera* off = tagged("Off");
    Camera* view = tagged("View");
    // Off was created before View, so it would win if disabled cameras counted.
    off->enabled = false;
    EXPECT_EQ(Camera::main(), view);
    view->gameObject->SetActive(false);
    EXPECT_EQ(Camera::main(), nullptr);
}

TEST(Display, SetResolutionTakesASizeAndTheFullScreenSwitch) {
    Engine e;
    struct Case {
        int width, height;
        bool full;
        Resolution now;
    } cases[] = {
        {1280, 720, false, {1280, 720, 60}},
        {0, 0, true, {1280, 720, 60}},  // a size never chosen keeps the current one
        {1600, -1, false, {1280, 720, 60}},
    };
    // The rows build on each other: the second and third expect the 1280 x 720 set by the first.
    // The full-screen switch is taken even when the size is not, as with 1600 x -1.
    for (const Case& c : cases) {
        Screen::SetResolution(c.width, c.height, c.full);
        EXPECT_EQ(Screen::currentResolution, c.now) << c.width << "x" << c.height;
        EXPECT_EQ(Screen::fullScreen, c.full);
    }
    EXPECT_EQ(Screen::resolutions.front().ToString(), "1280 x 720 @ 60Hz");
    EXPECT_EQ((Resolution{800, 600, 0}.ToString()), "800 x 600");  // a display that reports no rate
}

TEST(Display, QualityLevelOutsideTheListIsRefused) {
    Engine e;
    QualitySettings::SetQualityLevel(2);
    // Drops earlier entries so that the count below covers just the two refused calls.
    Debug::ClearHistory();
    for (int bad : {-1, 6}) QualitySettings::SetQualityLevel(bad);
    EXPECT_EQ(QualitySettings::GetQualityLevel(), 2);
    EXPECT_EQ(Debug::History().size(), 2u);
}

TEST(Display, GradientBlendsItsKeysOverZeroToOne) {
    Engine e;
    auto* g = GameObject::Create("HealthBar")->AddComponent<Gradient>();
    const Color red{1, 0, 0, 1}, yellow{1, 1, 0, 1}, green{0, 1, 0, 1};
    ExpectColor(g->Evaluate(0.5f), Color::White(), "no keys");
    g->colors = {red, yellow, green};
    g->times = {0.2f, 0.5f, 1};
    // Colours and times pair up by index. 0.35 lies halfway from 0.2 to 0.5, so red to yellow
    // gives a green channel of 0.5; 0.75 lies halfway from 0.5 to 1, so red falls to 0.5. Outside
    // the keys the end colours hold, even at t 0, which comes before the first key at 0.2.
    struct Case {
        float t;
        Color want;
    } cases[] = {{0, red}, {0.2f, red}, {0.35f, {1, 0.5f, 0, 1}}, {0.75f, {0.5f, 1, 0, 1}}, {1, green}, {-3, red}, {7, green}};
    for (const Case& c : cases) ExpectColor(g->Evaluate(c.t), c.want, "t " + std::to_string(c.t));
}

TEST(Display, EachSceneStartsWithItsOwnFog) {
    Engine e;
    testing_support::InstallScenes(e, {{"Cave", [] {
                                            auto* s = GameObject::Create("Lighting")->AddComponent<SceneRenderSettings>();
                                            s->fog = true;
                                            s->fogDensity = 0.1f;
                                        }},
                                       {"Beach", [] {}}});
    ASSERT_TRUE(e.LoadFirstScene(0));
    EXPECT_TRUE(RenderSettings::fog);
    EXPECT_FLOAT_EQ(RenderSettings::fogDensity, 0.1f);
    // Written straight to the static, not through a scene component, to show that the next scene
    // drops such changes too.
    RenderSettings::fogColor = {1, 0, 0, 1};
    e.LoadScene(1);
    e.Tick(1.0 / 60);
    EXPECT_FALSE(RenderSettings::fog);
    EXPECT_FLOAT_EQ(RenderSettings::fogDensity, 0.01f);
    ExpectColor(RenderSettings::fogColor, {0.5f, 0.5f, 0.5f, 1}, "fog colour");
}

TEST(Display, ParticleEffectThatDoesNotLoopStopsAfterItsDurationOfGameTime) {
    Engine e;
    GameObject* o = GameObject::Create("Sparks");
    // Keeps the object inactive while loop and duration are set, so the effects start playing with
    // their final settings.
    o->SetActive(false);
    auto* burst = o->AddComponent<ParticleEffect>();
    burst->loop = false;
    burst->duration = 1;
    auto* fire = o->AddComponent<ParticleEffect>();
    o->SetActive(true);
    EXPECT_TRUE(burst->isPlaying());
    Time::timeScale = 0;
    // 120 ticks are two seconds, twice the duration, but at time scale 0 they add no game time.
    for (int i = 0; i < 120; ++i) e.Tick(1.0 / 60);
    EXPECT_TRUE(burst->isPlaying());
    Time::timeScale = 1;
    // 60 ticks make up the one second; the extra one leaves room for rounding in the sum.
    for (int i = 0; i < 61; ++i) e.Tick(1.0 / 60);
    EXPECT_FALSE(burst->isPlaying());
    EXPECT_TRUE(fire->isPlaying());
    fire->Stop();
    EXPECT_FALSE(fire->isPlaying());
    burst->Play();
    EXPECT_TRUE(burst->isPlaying());
    o->SetActive(false);
    EXPECT_FALSE(fire->isPlaying());
    o->SetActive(true);  // shown again: plays on its own
    EXPECT_TRUE(fire->isPlaying());
}

}  // namespace
