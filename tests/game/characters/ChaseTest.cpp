#include "Threats.h"

namespace characters_test {

// Seen once, then hidden behind a wall far off: ten seconds of search, seven standing while the
// music fades for six, then the walk to the rest point, safe.
TEST_F(Threats, LosingTheChaserSearchesGivesUpFadesTheMusicAndRests) {
    BuildChase(5);
    Seconds(0.3);
    ASSERT_TRUE(chaser->canSeePlayer);
    EXPECT_EQ(chaser->target, player->transform);
    EXPECT_FALSE(chaser->isSafe);
    EXPECT_TRUE(music->isPlaying());

    player->transform->localPosition = {0, 0, 60};
    Wall(55);
    Seconds(0.2);
    ASSERT_FALSE(chaser->canSeePlayer);
    const float searching = chaser->timer;
    Seconds(9.5);
    EXPECT_NEAR(chaser->timer, searching - 9.5f, 0.05f);
    EXPECT_EQ(chaser->target, player->transform) << "the search still follows the player";
    while (chaser->target) Frames(1);
    EXPECT_EQ(chaser->timer, 0);
    EXPECT_LT(chaser->loseTimer, 7);
    const Vector3 stoppedAt = chaserObject->transform->position();

    Seconds(5.9);
    EXPECT_TRUE(music->isPlaying());
    EXPECT_LT(music->volume, 0.5f);
    Seconds(0.2);
    EXPECT_FALSE(music->isPlaying()) << "silent six seconds after the chaser stopped";
    EXPECT_EQ(chaser->target, nullptr);
    EXPECT_FALSE(chaser->isSafe);

    Seconds(0.95);
    EXPECT_EQ(chaser->target, rest->transform);
    EXPECT_TRUE(chaser->isSafe);
    EXPECT_EQ(chaser->timer, 10);
    EXPECT_EQ(chaser->loseTimer, 7);
    EXPECT_GT(glm::length(chaserObject->transform->position() - stoppedAt), 0.0f);

    // At rest the search clock stands still, and the give-ups still waiting change nothing.
    Seconds(8);
    EXPECT_EQ(chaser->timer, 10);
    EXPECT_EQ(chaser->target, rest->transform);
    EXPECT_TRUE(chaser->isSafe);
    EXPECT_EQ(music->volume, 1) << "the last fade leaves the music at full volume";
}

TEST_F(Threats, SeenWhileGivingUpTheChaseStartsAgain) {
    BuildChase(5);
    Seconds(0.3);
    player->transform->localPosition = {0, 0, 60};
    Wall(55);
    Seconds(10.5);
    ASSERT_EQ(chaser->target, nullptr);
    const Transform& eyes = *chaserObject->transform;
    player->transform->SetPosition(eyes.position() + eyes.forward() * 4.0f);
    Seconds(0.3);
    EXPECT_TRUE(chaser->canSeePlayer);
    EXPECT_EQ(chaser->target, player->transform);
    EXPECT_EQ(chaser->timer, 10);
    EXPECT_EQ(chaser->loseTimer, 7);
}

TEST_F(Threats, TheHitBoxAsTargetMeansThePlayer) {
    BuildChase(30);
    chaser->target = hitBox->transform;
    Frames(1);
    EXPECT_EQ(chaser->target, player->transform);
}

struct StepCase {
    const char* name;
    bool onSand, onTile;
    int sand, tile;
};

// The first interval is the resting one (the chaser has not seen the player yet), then a step
// every 0.35 s while it chases, on each surface it stands in: 0.5, 0.85, 1.2, 1.55, 1.9 s.
TEST_F(Threats, FootstepsFollowTheSurfacesWhileTheChaserMoves) {
    const StepCase cases[] = {{"sand", true, false, 5, 0}, {"sand and tile", true, true, 5, 5}, {"neither", false, false, 0, 0}};
    for (const StepCase& c : cases) {
        SCOPED_TRACE(c.name);
        AudioLog::ClearHistory();
        BuildChase(40, 50);
        chaser->onSand = c.onSand;
        chaser->onTile = c.onTile;
        Seconds(2.0);
        EXPECT_EQ(Footsteps("sand"), c.sand);
        EXPECT_EQ(Footsteps("tile"), c.tile);
        for (GameObject* o : {player, chaserObject, rest, music->gameObject}) DestroyImmediate(o);
    }
}

TEST_F(Threats, AChaserAtRestMakesNoSteps) {
    BuildChase(40, 5);
    chaser->onSand = true;
    chaser->target = rest->transform;
    chaserObject->transform->localPosition = rest->transform->localPosition;
    Seconds(3);
    EXPECT_FALSE(chaser->isMoving);
    EXPECT_EQ(Footsteps("sand"), 0);
}

}  // namespace characters_test
