/*
 * Checks three small level components: one that shows an object when the player enters, one that
 * also starts an animation and then switches its own volume off, and one that removes objects by
 * name. The trigger tests share a volume at the origin and move tagged walkers along z into it.
 * The Destroyer tests only need named objects and two frames.
 */
#include "Threats.h"
#include "engine/physics/Body.h"
#include "engine/physics/SphereCollider.h"
#include "engine/present/Animator.h"
#include "game/characters/AnimTrigger.h"
#include "game/characters/Destroyer.h"
#include "game/characters/SpawnTrigger.h"

namespace characters_test {

class LevelTriggers : public Threats {
protected:
    GameObject* volume = nullptr;

    void SetUp() override {
        volume = GameObject::Create("Volume");
        volume->AddComponent<BoxCollider>()->isTrigger = true;
    }
    GameObject* Walker(const std::string& tag) {
        GameObject* o = GameObject::Create(tag);
        o->tag = tag;
        // Outside the volume at first; Walk then brings it in.
        o->transform->localPosition = {0, 0, -5};
        o->AddComponent<SphereCollider>()->radius = 0.2f;
        o->AddComponent<Body>()->isKinematic = true;
        return o;
    }
    // Moves in one jump, then steps two frames so the trigger can respond before the caller
    // checks.
    void Walk(GameObject* walker, float z) {
        walker->transform->localPosition = {0, 0, z};
        Frames(2);
    }
    static GameObject* Hidden(const std::string& name) {
        GameObject* o = GameObject::Create(name);
        o->SetActive(false);
        return o;
    }
};

TEST_F(LevelTriggers, SpawnTriggerShowsItsObjectWhenThePlayerWalksIn) {
    auto* spawn = volume->AddComponent<SpawnTrigger>();
    spawn->trigger = Hidden("Figure");
    Walk(Walker("Enemy"), 0);
    EXPECT_FALSE(spawn->trigger->activeSelf());
    // The enemy is still standing inside, so the player's entry has to count on its own.
    Walk(Walker("Player"), 0);
    EXPECT_TRUE(spawn->trigger->activeSelf());
}

TEST_F(LevelTriggers, AnimTriggerFiresOnceAndHidesItsVolume) {
    auto* anim = volume->AddComponent<AnimTrigger>();
    anim->m_AnimObject = Hidden("Figure");
    anim->m_Animator = GameObject::Create("Rig")->AddComponent<Animator>();
    anim->animName = "run";
    GameObject* player = Walker("Player");
    Walk(player, 0);
    EXPECT_TRUE(anim->m_AnimObject->activeSelf());
    EXPECT_TRUE(anim->m_Animator->GetBool("run"));
    EXPECT_FALSE(volume->activeSelf());
    // Hidden again by hand, so a second firing would show; the walk out and back in finds the
    // volume inactive.
    anim->m_AnimObject->SetActive(false);
    Walk(player, -5);
    Walk(player, 0);
    EXPECT_FALSE(anim->m_AnimObject->activeSelf());
}

TEST_F(LevelTriggers, DestroyerRemovesTheKeptObjectsByName) {
    // Spacing and case differ from name to name, and the match is exact: "SAVE ME 3" survives
    // although "SAVEME3" is removed.
    const char* kept[] = {"SAVE ME", "SAVE ME 2", "SAVEME3", "SaveMe4", "SaveMe5"};
    for (const char* name : kept) GameObject::Create(name);
    GameObject::Create("SAVE ME 3");  // not one of the names
    GameObject::Create("Destroyer")->AddComponent<Destroyer>();
    Frames(2);
    for (const char* name : kept) EXPECT_EQ(GameObject::Find(name), nullptr) << name;
    EXPECT_NE(GameObject::Find("SAVE ME 3"), nullptr);
}

// Only one of the five names exists here. The four that are not found must do no harm, and the
// Destroyer's own object stays.
TEST_F(LevelTriggers, DestroyerWithNothingToRemoveChangesNothing) {
    GameObject::Create("SAVE ME 2");
    GameObject::Create("Destroyer")->AddComponent<Destroyer>();
    Frames(2);
    EXPECT_EQ(GameObject::Find("SAVE ME 2"), nullptr);
    EXPECT_NE(GameObject::Find("Destroyer"), nullptr);
}

}  // namespace characters_test
