// The blood a player sees when hurt, drawn at 1280 x 720 through the offscreen driver: red about
// the edges of the screen after the chaser's stab or the boss's blow, clear in the middle, and
// gone again once the wounds have healed. Only waits and the player's own walking lead there.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "FrontendFixture.h"
#include "PlayerSteering.h"
#include "StartScene.h"
#include "TempPath.h"
#include "apps/play/PngWriter.h"
#include "engine/data/BuildListFile.h"
#include "engine/data/JsonSceneSource.h"
#include "game/boss/GunSystem.h"
#include "game/characters/AttackChar.h"

namespace play_test {
namespace {

using namespace engine;

constexpr int W = 1280, H = 720;

class Wounds : public ::testing::Test, public FrontendFixture {
protected:
    void Start(const char* scene) {
        OpenGame(std::string("wounds_") + scene, scene, W, H);
    }
    // Game frames without drawing, until `done` or `seconds` have passed: a player waiting.
    bool Wait(const std::function<bool()>& done, double seconds) {
        for (int i = 0; i < seconds * 60 && !done(); ++i) engine.Tick(1.0 / 60);
        return done();
    }
    // The share of pixels in a rectangle that are blood: strongly red, little green or blue.
    double Blood(int x, int y, int w, int h) const {
        int n = 0;
        for (int j = y; j < y + h; ++j)
            for (int i = x; i < x + w; ++i) {
                Rgb c = At(i, j);
                n += c.r > 70 && c.g * 2 < c.r && c.b * 2 < c.r;
            }
        return double(n) / (w * h);
    }
    double Edges() const { return std::min(Blood(0, H / 4, 40, H / 2), Blood(W - 40, H / 4, 40, H / 2)); }
    double Middle() const { return Blood(W / 2 - 200, H / 2 - 100, 400, 200); }
    void Keep(const char* name) {
        const std::filesystem::path dir = SCREENSHOTS;
        std::filesystem::create_directories(dir);
        std::string error;
        ASSERT_TRUE(play::PngWriter::Write((dir / (std::string(name) + ".png")).string(), W, H, picture.rgb, error)) << error;
    }
};

// The chaser on the seal shore: walk up to it and take its stab; then walk away down the beach
// and, once ten quiet seconds have healed the wound, the red fades from the screen.
TEST_F(Wounds, TheChasersStabBleedsAtTheEdgesAndHeals) {
    Start("seal_shore");
    Frames(5);
    EXPECT_LT(Edges(), 0.05) << "no blood before a hit";
    auto* wounds = GameObject::Find("AttackRange")->GetComponent<game::AttackChar>();
    ASSERT_TRUE(wounds);
    runner::PlayerSteering hand(engine, [&] { engine.Tick(1.0 / 60); return !wounds->hit1; });
    GameObject* chaser = GameObject::Find("Chaser");
    ASSERT_TRUE(chaser);
    hand.WalkTo(*chaser, 0.5f);
    ASSERT_TRUE(Wait([&] { return wounds->hit1; }, 20)) << "the chaser's stab landed";
    Frames(20);  // the overlay comes up over 0.3 s
    Keep("wound_chaser_hit");
    EXPECT_GT(Edges(), 0.5) << "blood at both edges of the screen";
    EXPECT_LT(Middle(), 0.05) << "the middle stays clear";

    runner::PlayerSteering away(engine, [&] { engine.Tick(1.0 / 60); return true; });
    EXPECT_EQ(away.WalkTo(Vector2(0, -34)), "");
    ASSERT_TRUE(Wait([&] { return !wounds->hit1; }, 15)) << "the wounds healed";
    Frames(100);  // the overlay fades over 1.5 s
    Keep("wound_chaser_healed");
    EXPECT_LT(Edges(), 0.05) << "the blood is gone";
}

// The boss's first blow lands while the player stands and waits: blood about the edges (the
// middle is the boss, red as it strikes).
TEST_F(Wounds, TheBosssBlowBleedsAtTheEdges) {
    Start("boss_arena");
    Frames(5);
    EXPECT_LT(Edges(), 0.05) << "no blood before a hit";
    auto* fight = GameObject::Find("GunSystem")->GetComponent<game::GunSystem>();
    ASSERT_TRUE(fight);
    ASSERT_TRUE(Wait([&] { return fight->playerHealth >= 1; }, 50)) << "the boss's blow landed";
    Frames(10);
    Keep("wound_boss_hit");
    EXPECT_GT(Edges(), 0.5) << "blood at both edges of the screen";
}

}  // namespace
}  // namespace play_test
