// What the light, the shapes and the particles must show in the game's own places, drawn at
// 1280 x 720 through the offscreen driver and sampled where the world puts them (points are
// projected through the view the painter draws): the lamp's pool on the night street, the cave
// dark beyond the lighter's reach, a seal on the shore, sparks at the gun's muzzle flash.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "FrontendFixture.h"
#include "StartScene.h"
#include "TempPath.h"
#include "apps/play/PngWriter.h"
#include "apps/play/WorldView.h"
#include "engine/data/BuildListFile.h"
#include "engine/data/JsonSceneSource.h"

namespace play_test {
namespace {

using namespace engine;

constexpr int W = 1280, H = 720;

int Brightness(Rgb c) { return c.r + c.g + c.b; }

class LightAndLife : public ::testing::Test, public FrontendFixture {
protected:
    void Start(const char* scene) {
        OpenGame(std::string("light_and_life_") + scene, scene, W, H);
    }
    // Where a world point lands on the picture, in pixels from the lower left.
    Vector2 OnScreen(Vector3 world) const {
        play::WorldView w = play::WorldView::Gather(engine, {W, H});
        Vector4 clip = w.projection * w.view * Vector4(world, 1);
        EXPECT_GT(clip.w, 0) << "in front of the camera";
        return {(clip.x / clip.w + 1) * W / 2, (clip.y / clip.w + 1) * H / 2};
    }
    // The mean brightness (r + g + b) of a square about a point of the picture.
    int BrightnessAt(Vector2 at, int half = 8) const {
        long sum = 0, n = 0;
        for (int y = int(at.y) - half; y <= int(at.y) + half; ++y)
            for (int x = int(at.x) - half; x <= int(at.x) + half; ++x)
                if (x >= 0 && y >= 0 && x < W && y < H) sum += Brightness(At(x, y)), ++n;
        EXPECT_GT(n, 0) << "on the picture";
        return n ? int(sum / n) : 0;
    }
    void Keep(const char* name) {
        const std::filesystem::path dir = SCREENSHOTS;
        std::filesystem::create_directories(dir);
        std::string error;
        ASSERT_TRUE(play::PngWriter::Write((dir / (std::string(name) + ".png")).string(), W, H, picture.rgb, error)) << error;
    }
    static void Mouse(bool down) {
        SDL_Event e{};
        e.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
        e.button.button = SDL_BUTTON_LEFT;
        e.button.x = W / 2, e.button.y = H / 2;
        Push(e);
    }
};

// The lamp lights a pool on the road under it; the same road across the street, out of its
// reach, stays in the night.
TEST_F(LightAndLife, TheLampsPoolOfLightOnTheNightStreet) {
    Start("night_street");
    Frames(30);
    Keep("night_street_lamp");
    const GameObject* lamp = GameObject::Find("Lamp");
    ASSERT_TRUE(lamp);
    const Vector3 under = lamp->transform->position() * Vector3(1, 0, 1) + Vector3(0, 0.01f, 0);
    const int pool = BrightnessAt(OnScreen(under)), across = BrightnessAt(OnScreen(under * Vector3(-1, 1, 1)));
    EXPECT_GT(pool, across * 3 / 2 + 20) << "under the lamp " << pool << ", across the street " << across;
    EXPECT_LT(across, 120) << "the night is dark";
}

// In the cave the lighter lights the walls beside the player; farther down the tunnel the
// walls are black.
TEST_F(LightAndLife, TheCaveIsDarkOutsideTheLightersReach) {
    Start("cave");
    Frames(30);
    Keep("cave_lighter");
    const Vector3 eye = GameObject::Find("LighterFlame")->transform->position();
    const int near = BrightnessAt(OnScreen({-3.45f, 1.5f, eye.z + 5}), 12);
    const int far = BrightnessAt(OnScreen({-3.45f, 1.5f, eye.z + 15}), 6);
    EXPECT_GT(near, 45) << "the wall beside the player";
    EXPECT_LT(far, 35) << "the wall beyond the light";
    EXPECT_LT(far * 3, near);
}

// A seal lies on the shore in sight of where the player lands: its grey hide, not sand.
TEST_F(LightAndLife, ASealOnTheShore) {
    Start("seal_shore");
    Frames(20);
    Keep("seal_shore_seal");
    const GameObject* seal = GameObject::Find("ShoreSeal");
    ASSERT_TRUE(seal);
    const Vector2 body = OnScreen(seal->transform->position() + Vector3(0, 0.3f, 0));
    const Vector2 sand = OnScreen(seal->transform->position() + Vector3(2.5f, 0, 0));
    Rgb hide = At(int(body.x), int(body.y)), beside = At(int(sand.x), int(sand.y));
    EXPECT_LT(hide.r - hide.b, 25) << "grey, not sand " << hide;
    EXPECT_GT(beside.r - beside.b, 25) << "the sand beside it " << beside;
    EXPECT_GT(Brightness(beside) - Brightness(hide), 60);
}

// Holding the trigger in the boss fight shows the muzzle flash, and with it sparks thrown from
// the barrel: warm, bright pixels around the flash that were not there before.
TEST_F(LightAndLife, ParticlesAtTheMuzzleFlash) {
    Start("boss_arena");
    Frames(20);
    GameObject* gun = GameObject::Find("Gun");
    ASSERT_TRUE(gun);
    Transform* found = gun->transform->Find("MuzzleFlash");  // hidden until the gun fires
    ASSERT_TRUE(found);
    GameObject* flash = found->gameObject;
    auto warm = [&](Vector2 at) {
        int n = 0;
        for (int y = int(at.y) - 120; y <= int(at.y) + 120; ++y)
            for (int x = int(at.x) - 160; x <= int(at.x) + 160; ++x) {
                if (x < 0 || y < 0 || x >= W || y >= H || glm::length(Vector2(x, y) - at) < 14) continue;
                Rgb c = At(x, y);
                n += c.r > 200 && c.g > 110 && c.b < c.g;
            }
        return n;
    };
    const int before = warm(OnScreen(flash->transform->position()));
    Mouse(true);
    int shown = 0, most = 0;
    for (int i = 0; i < 12; ++i) {
        Frames(1);
        if (!flash->activeInHierarchy()) continue;
        ++shown;
        EXPECT_FALSE(play::WorldView::Gather(engine, {W, H}).particles.empty()) << "sparks while the flash shows";
        if (int n = warm(OnScreen(flash->transform->position())); n > most) {
            most = n;
            Keep("boss_muzzle_flash");
        }
    }
    Mouse(false);
    EXPECT_GT(shown, 0) << "the flash showed while the trigger was held";
    EXPECT_GT(most, before + 40) << "warm pixels about the muzzle: " << before << " before, " << most << " firing";
}

}  // namespace
}  // namespace play_test
