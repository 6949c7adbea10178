#include <set>

#include "PlayerRig.h"
#include "engine/core/Log.h"

namespace player_test {

namespace {

struct SurfaceCase {
    const char* name;
    std::vector<bool FirstPersonController::*> flags;
    std::vector<std::string> steps;    // the clip stems each footstep plays, in order
    std::vector<std::string> jump;     // what the jump plays, in order
    std::vector<std::string> landing;  // what the landing plays, in order
};

using F = FirstPersonController;

const SurfaceCase kSurfaces[] = {
    {"no surface is silent", {}, {}, {}, {}},
    {"sand", {&F::onSand}, {"sand_step"}, {"play Player sand_jump"}, {"play Player sand_land"}},
    {"water lands with the splash source", {&F::inWater}, {"water_step"}, {"play Player water_jump"},
     {"play Splash splash"}},
    {"tile", {&F::onTile}, {"tile_step"}, {"play Player tile_jump"}, {"play Player tile_land"}},
    {"carpet", {&F::onCarpet}, {"carpet_step"}, {"play Player carpet_jump"}, {"play Player carpet_land"}},
    {"ball pit", {&F::inBalls}, {"ball_step"}, {"play Player ball_jump"}, {"play Player ball_land"}},
    {"sand and water at once", {&F::onSand, &F::inWater}, {"sand_step", "water_step"},
     {"play Player sand_jump", "play Player water_jump"}, {"play Player sand_land", "play Splash splash"}},
    {"every surface, in the order sand, water, tile, carpet, ball pit",
     {&F::inBalls, &F::onCarpet, &F::onTile, &F::inWater, &F::onSand},
     {"sand_step", "water_step", "tile_step", "carpet_step", "ball_step"},
     {"play Player sand_jump", "play Player water_jump", "play Player tile_jump", "play Player carpet_jump",
      "play Player ball_jump"},
     {"play Player sand_land", "play Splash splash", "play Player tile_land", "play Player carpet_land",
      "play Player ball_land"}},
};

class Surfaces : public PlayerRig, public ::testing::WithParamInterface<SurfaceCase> {};

std::string Stem(const std::string& oneShot) {
    const std::string clip = oneShot.substr(oneShot.rfind(' ') + 1);
    return clip.substr(0, clip.find_last_not_of("0123456789") + 1);
}

}  // namespace

TEST_P(Surfaces, LandingFootstepsAndJumpSoundEverySetSurfaceInOrder) {
    const SurfaceCase& c = GetParam();
    for (auto flag : c.flags) fpc->*flag = true;
    crouch->enabled = false;  // the camera and speeds stay the controller's own
    Teleport({0, 0.3f, 0});

    // Dropping onto the floor: one landing, which brings the next footstep to half a step away.
    size_t mark = Mark();
    Frames(1);
    ASSERT_FALSE(controller->isGrounded);
    fpc->m_NextStep = 3;  // far ahead of the step cycle, which stays at 0 while nothing is pressed
    Frames(29);
    ASSERT_TRUE(controller->isGrounded);
    std::vector<std::vector<std::string>> expectedLanding;
    if (!c.landing.empty()) expectedLanding.push_back(c.landing);
    EXPECT_EQ(SoundsSince(mark), expectedLanding);
    EXPECT_FLOAT_EQ(fpc->m_NextStep, c.landing.empty() ? 3.0f : 0.5f) << "a silent landing leaves the step alone";

    // Walking: each footstep plays one clip of every set surface's list, on the main source.
    mark = Mark();
    Walk(1);
    Frames(60);
    Walk(0);
    Frames(5);
    const auto steps = SoundsSince(mark);
    if (c.steps.empty()) EXPECT_TRUE(steps.empty());
    else EXPECT_GE(steps.size(), 10u);
    for (const auto& step : steps) {
        std::vector<std::string> stems;
        for (const std::string& s : step) {
            EXPECT_EQ(s.rfind("oneshot Player ", 0), 0u) << s;
            stems.push_back(Stem(s));
        }
        EXPECT_EQ(stems, c.steps);
    }

    // A jump: every set surface's jump sound in one physics step, on one source, the last one
    // left playing; then the landing again.
    mark = Mark();
    Tap("Space");
    Frames(1);
    if (!c.jump.empty()) {
        EXPECT_EQ(source->clip.name, c.jump.back().substr(c.jump.back().rfind(' ') + 1));
        EXPECT_TRUE(source->isPlaying());
    }
    Frames(59);
    std::vector<std::vector<std::string>> expectedJump;
    if (!c.jump.empty()) expectedJump = {c.jump, c.landing};
    EXPECT_EQ(SoundsSince(mark), expectedJump);
}

INSTANTIATE_TEST_SUITE_P(Player, Surfaces, ::testing::ValuesIn(kSurfaces), CaseName());

namespace {
struct ListCase {
    int clips;
    bool repeatsAllowed;
};
}  // namespace

// The clip just played is never the next pick of its list; every clip of the list comes round.
TEST_F(PlayerRig, AFootstepListNeverRepeatsItsLastClipAndUsesThemAll) {
    const ListCase cases[] = {{2, false}, {3, false}, {5, false}, {1, true}};
    crouch->enabled = false;
    fpc->onSand = true;
    for (const ListCase& c : cases) {
        fpc->m_FootstepSounds = Clips("step", c.clips);
        const size_t mark = Mark();
        Walk(1);
        Frames(150);
        Walk(0);
        Frames(5);
        Teleport({0, 0, 0});
        std::vector<std::string> played;
        for (const auto& sounds : SoundsSince(mark))
            for (const std::string& s : sounds)
                if (s.rfind("oneshot", 0) == 0) played.push_back(s);
        ASSERT_GE(played.size(), 40u) << c.clips;
        for (size_t i = 1; i < played.size(); ++i)
            if (!c.repeatsAllowed) ASSERT_NE(played[i], played[i - 1]) << c.clips << " clips, step " << i;
        EXPECT_EQ(std::set<std::string>(played.begin(), played.end()).size(), static_cast<size_t>(c.clips)) << c.clips;
        if (c.clips == 2)
            for (size_t i = 2; i < played.size(); ++i) ASSERT_EQ(played[i], played[i - 2]) << "two clips alternate";
    }
}

TEST_F(PlayerRig, AnEmptyListIsSilentAndAOneClipListIsReported) {
    fpc->onSand = true;
    fpc->m_FootstepSounds = {};
    fpc->m_TileStepSounds = Clips("tile", 1);
    crouch->enabled = false;
    const size_t mark = Mark();
    Frames(1);
    bool reported = false;
    for (const LogLine& line : Debug::History())
        reported |= line.text.find("m_TileStepSounds holds one clip") != std::string::npos;
    EXPECT_TRUE(reported);
    Walk(1);
    Frames(60);
    for (const auto& sounds : SoundsSince(mark))
        for (const std::string& s : sounds) EXPECT_NE(s.rfind("oneshot", 0), 0u) << s;
}

}  // namespace player_test
