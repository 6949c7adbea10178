/*
 * Checks when the chaser sees the player: a table of single looks varies distance, angle and
 * cover, and a timed test covers how often the chaser looks. The table calls FieldOfViewCheck
 * directly, so it does not depend on the look interval. The timed test leaves the calls to the
 * running game and counts frames of 0.02 s.
 */
#include <cmath>

#include "Threats.h"
#include "support/CaseName.h"

namespace characters_test {

// What stands in the scene besides the player, and on which layer or with which tag.
enum class Cover { None, Wall, Window, WallBehindPlayer, WallOffMask, DecoyOnTargetLayer };

struct SightCase {
    const char* name;
    float distance;
    float degreesOff;  // of the player from the chaser's forward, about the vertical
    Cover cover;
    bool seen;
};

class Sight : public Threats, public ::testing::WithParamInterface<SightCase> {};

TEST_P(Sight, FieldOfViewCheck) {
    const SightCase& c = GetParam();
    BuildChase(c.distance, 10);
    const float a = glm::radians(c.degreesOff);
    // Zero degrees is straight ahead on +z. For 5 m at 59 degrees the player stands at about x
    // 4.29, z 2.58.
    player->transform->localPosition = {c.distance * std::sin(a), 0, c.distance * std::cos(a)};
    // Walls are placed along z only, so the cases with cover all keep the player at 0 degrees.
    const float between = c.distance / 2;
    switch (c.cover) {
        case Cover::None: break;
        case Cover::Wall: Wall(between); break;
        case Cover::Window: Wall(between, "Window"); break;
        case Cover::WallBehindPlayer: Wall(c.distance + 0.8f); break;
        case Cover::WallOffMask: Wall(between, "Untagged", 0); break;
        // A solid on the hit box's own layer must not be taken for the player.
        case Cover::DecoyOnTargetLayer: Wall(between, "Untagged", kHitBox); break;
    }
    Frames(1);
    chaser->FieldOfViewCheck();
    EXPECT_EQ(chaser->canSeePlayer, c.seen);
}

// The radius is 10 and counts as in range; 59 and 61 degrees bracket a cone reaching 60 to each
// side.
INSTANTIATE_TEST_SUITE_P(
    Chaser, Sight,
    ::testing::Values(SightCase{"in_front_in_the_open", 5, 0, Cover::None, true},
                      SightCase{"exactly_at_the_radius_is_in_range", 10, 0, Cover::None, true},
                      SightCase{"just_beyond_the_radius", 10.05f, 0, Cover::None, false},
                      SightCase{"inside_the_cone", 5, 59, Cover::None, true},
                      SightCase{"just_outside_the_cone", 5, 61, Cover::None, false},
                      SightCase{"directly_behind_and_close", 2, 180, Cover::None, false},
                      SightCase{"behind_a_wall", 6, 0, Cover::Wall, false},
                      SightCase{"behind_a_window_pane", 6, 0, Cover::Window, true},
                      SightCase{"a_wall_behind_the_player_hides_nothing", 6, 0, Cover::WallBehindPlayer, true},
                      SightCase{"a_solid_off_the_obstruction_layers", 6, 0, Cover::WallOffMask, true},
                      SightCase{"something_else_on_the_hit_box_layer", 6, 0, Cover::DecoyOnTargetLayer, false}),
    testing_support::CaseName{});

// The look comes every 0.2 s, the first 0.2 s after the start; the frame acts on the latest one.
TEST_F(Threats, TheChaserLooksEveryFifthOfASecond) {
    BuildChase(5);
    Frames(9);  // 0.18 s
    EXPECT_FALSE(chaser->canSeePlayer);
    Frames(2);
    EXPECT_TRUE(chaser->canSeePlayer);
    // The target follows the look, so it is checked one frame later.
    Frames(1);
    EXPECT_EQ(chaser->target, player->transform);
    Wall(2.5f);
    Frames(1);
    EXPECT_TRUE(chaser->canSeePlayer) << "the latest look holds until the next";
    // This makes 23 frames, or 0.46 s, past the second look at 0.4 s, which finds the wall.
    Frames(10);
    EXPECT_FALSE(chaser->canSeePlayer);
}

}  // namespace characters_test
