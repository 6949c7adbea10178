/*
 * Checks how trigger volumes tell the player and a chaser which surface they are on, and what the
 * controller does with that. A parametrised test runs the same enter, stay and leave sequence for
 * each kind of volume, and the others cover overlapping volumes and high water. Positions are set
 * directly and followed by frames, because flags change only in a physics step. Expected flags and
 * sounds therefore depend on how many frames have passed since the last move.
 */
#include "PlayerRig.h"
#include "engine/physics/Body.h"
#include "engine/physics/CapsuleCollider.h"
#include "game/characters/AICharacterControl.h"
#include "game/player/BallTrigger.h"
#include "game/player/CarpetTrigger.h"
#include "game/player/HighWater.h"
#include "game/player/SandTrigger.h"
#include "game/player/TileTrigger.h"
#include "game/player/WaterTrigger.h"

namespace player_test {

namespace {

using F = FirstPersonController;
using A = AICharacterControl;

// One row of the parametrised test. Pointers to members let the same test body read a different
// flag for each kind of volume.
struct VolumeCase {
    const char* name;
    // Returns the common base, which is enough for the test to set the controller without knowing
    // the concrete type.
    SurfaceTrigger* (*make)(GameObject&);
    bool F::*playerFlag;
    bool A::*chaserFlag;  // null: the chaser is not heard on this surface
};

// googletest finds this overload through the type's namespace and prints the name in its messages
// instead of the raw bytes.
void PrintTo(const VolumeCase& c, std::ostream* os) { *os << c.name; }

// Wraps AddComponent in a plain function, so that each instantiation has the one pointer type the
// table stores.
template <class T>
SurfaceTrigger* Make(GameObject& o) { return o.AddComponent<T>(); }

const VolumeCase kVolumes[] = {
    {"sand", &Make<SandTrigger>, &F::onSand, &A::onSand},
    {"tile", &Make<TileTrigger>, &F::onTile, &A::onTile},
    {"carpet", &Make<CarpetTrigger>, &F::onCarpet, nullptr},
    {"water", &Make<WaterTrigger>, &F::inWater, nullptr},
    {"ball_pit", &Make<BallTrigger>, &F::inBalls, nullptr},
    {"high_water", &Make<HighWater>, &F::m_HighWater, nullptr},
};

class SurfaceVolumes : public PlayerRig {
protected:
    // The surface tests need only the controller and the volumes. The high water test turns
    // crouching back on because it checks canCrouch.
    SurfaceVolumes() { crouch->enabled = false; }

    template <class T>
    T* Volume(const Vector3& centre, const Vector3& size) {
        BoxCollider* box = Box("Volume", centre, size);
        box->isTrigger = true;
        T* volume = box->gameObject->template AddComponent<T>();
        volume->fpc = fpc;
        return volume;
    }

    // A chaser standing at `at`: tagged "Enemy", a kinematic body so volumes see it, its own
    // walking switched off.
    AICharacterControl* Chaser(const Vector3& at) {
        GameObject* o = GameObject::Create("Chaser");
        o->tag = "Enemy";
        o->transform->localPosition = at;
        auto* capsule = o->AddComponent<CapsuleCollider>();
        capsule->center = {0, 1, 0};
        o->AddComponent<Body>()->isKinematic = true;
        auto* chaser = o->AddComponent<AICharacterControl>();
        // Only the component's own behaviour stops. The object keeps its collider and body, so
        // volumes still find it and write its flags.
        chaser->enabled = false;
        return chaser;
    }
};

class EachVolume : public SurfaceVolumes, public ::testing::WithParamInterface<VolumeCase> {};

}  // namespace

TEST_P(EachVolume, SetsItsFlagWhileThePlayerOrChaserStaysAndClearsItOnLeaving) {
    const VolumeCase& c = GetParam();
    // Covers z from 8 to 12, so the player at 0 and the chaser at 20 both start well outside.
    BoxCollider* box = Box("Volume", {0, 1, 10}, {4, 2, 4});
    box->isTrigger = true;
    c.make(*box->gameObject)->fpc = fpc;
    AICharacterControl* chaser = Chaser({0, 0, 20});
    Frames(2);
    EXPECT_FALSE(fpc->*c.playerFlag);

    Teleport({0, 0, 10});
    Frames(1);
    EXPECT_TRUE(fpc->*c.playerFlag) << "inside";
    // Clearing the flag by hand while the player stands still shows that staying sets it, not just
    // entering.
    fpc->*c.playerFlag = false;
    Frames(1);
    EXPECT_TRUE(fpc->*c.playerFlag) << "every step inside sets it again";
    Teleport({0, 0, 0});
    Frames(1);
    EXPECT_FALSE(fpc->*c.playerFlag) << "left";

    // The player has already left, so a raised player flag could now come only from the chaser.
    chaser->transform->SetPosition({0, 0, 10});
    Frames(1);
    EXPECT_FALSE(fpc->*c.playerFlag) << "the chaser never sets the player's flag";
    if (c.chaserFlag) {
        EXPECT_TRUE(chaser->*c.chaserFlag);
        chaser->transform->SetPosition({0, 0, 20});
        Frames(1);
        EXPECT_FALSE(chaser->*c.chaserFlag);
    } else {
        // On a surface the chaser is not heard on, neither of its two flags may be touched.
        EXPECT_FALSE(chaser->onSand || chaser->onTile);
    }
}

INSTANTIATE_TEST_SUITE_P(Player, EachVolume, ::testing::ValuesIn(kVolumes), CaseName());

// From sand onto tiles that overlap it: both kinds of footsteps while both flags hold, then only
// the tiles once the sand is behind.
TEST_F(SurfaceVolumes, WalkingFromSandOntoOverlappingTilesPlaysBothThenTilesOnly) {
    Volume<SandTrigger>({0, 1, 4}, {6, 2, 10});    // z from -1 to 9
    Volume<TileTrigger>({0, 1, 13}, {6, 2, 10});   // z from 8 to 18
    // Walks from one z to another and returns the distinct combinations of sounds heard in a
    // single frame. The start and end are chosen so that the whole walk stays within one zone.
    auto stepsAt = [&](float from, float to) {
        Teleport({0, 0, from});
        // Settling first lets landing sounds and flag changes from the teleport happen before the
        // mark.
        Frames(5);
        const size_t mark = Mark();
        Walk(1);
        while (player->transform->position().z < to) Frames(1);
        Walk(0);
        std::set<std::vector<std::string>> kinds;
        for (const auto& step : SoundsSince(mark)) {
            std::vector<std::string> stems;
            // Keeps nine characters after the last space, so "oneshot Player sand_step2" becomes
            // "sand_step" and the random clip number drops out. The longer "water_step" would be
            // cut short, so this suits only the sand and tile names.
            for (const std::string& s : step) stems.push_back(s.substr(s.rfind(' ') + 1, 9));
            kinds.insert(stems);
        }
        return kinds;
    };
    using Kinds = std::set<std::vector<std::string>>;
    // The walk ends near 7 and the capsule's radius is 0.4, so it stops short of the tiles at 8.
    EXPECT_EQ(stepsAt(0, 7), (Kinds{{"sand_step"}}));
    // Both volumes cover 8 to 9. The inner list keeps log order, so this also requires the sand
    // step to come before the tile step.
    EXPECT_EQ(stepsAt(8.1f, 8.9f), (Kinds{{"sand_step", "tile_step"}}));
    EXPECT_TRUE(fpc->onSand && fpc->onTile);
    // Starting at 10, the capsule's rear is at 9.6, beyond the sand's end at 9, and the settling
    // frames have cleared its flag.
    EXPECT_EQ(stepsAt(10, 17), (Kinds{{"tile_step"}}));
    EXPECT_FALSE(fpc->onSand);
}

TEST_F(SurfaceVolumes, LeavingOneOfTwoSandVolumesClearsTheFlagUntilTheNextStepInTheOther) {
    Volume<SandTrigger>({0, 1, 2}, {6, 2, 6});  // z from -1 to 5
    Volume<SandTrigger>({0, 1, 4}, {6, 2, 6});  // z from 1 to 7
    // Here the capsule spans z from -0.4 to 0.4 and touches the first volume only. At 6 it spans
    // 5.6 to 6.4, past the first volume's end and inside the second.
    Teleport({0, 0, 0});
    Frames(2);
    ASSERT_TRUE(fpc->onSand);
    Teleport({0, 0, 6});  // out of the first, still in the second
    Frames(1);
    // A step's stays come before its exits, so the leaving clears the flag for that step.
    EXPECT_FALSE(fpc->onSand) << "cleared on leaving one";
    Frames(1);
    EXPECT_TRUE(fpc->onSand) << "the remaining volume sets it again";
    Teleport({0, 0, 12});
    Frames(1);
    EXPECT_FALSE(fpc->onSand);
}

TEST_F(SurfaceVolumes, HighWaterUnderItsNoCrouchVolumeSlowsThePlayerAndForbidsJumping) {
    crouch->enabled = true;
    NoCrouchVolume({0, 1, 10});
    Volume<HighWater>({0, 1, 10}, {4, 2, 4});
    Frames(5);
    EXPECT_EQ(fpc->m_WalkSpeed, 5.0f);
    Teleport({0, 0, 10});
    // The second frame leaves time for a flag set by the volume in one step to show in the speeds
    // and in canCrouch.
    Frames(2);
    EXPECT_TRUE(fpc->m_HighWater);
    EXPECT_EQ(fpc->m_WalkSpeed, 1.5f);
    EXPECT_EQ(fpc->m_RunSpeed, 2.5f);
    EXPECT_FALSE(crouch->canCrouch);
    Tap("Space");
    Frames(5);
    EXPECT_TRUE(controller->isGrounded);
    EXPECT_NEAR(player->transform->position().y, 0, 1e-3f) << "no jump in high water";
    Teleport({0, 0, 0});
    Frames(2);
    EXPECT_FALSE(fpc->m_HighWater);
    EXPECT_EQ(fpc->m_WalkSpeed, 5.0f);
    EXPECT_TRUE(crouch->canCrouch);
    // The same input on dry floor is the control: it shows that the missing jump before came from
    // the water and not from the tap.
    Tap("Space");
    Frames(5);
    EXPECT_GT(player->transform->position().y, 0.3f) << "out of the water the jump works";
}

}  // namespace player_test
