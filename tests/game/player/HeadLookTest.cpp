/*
 * Teleports the player through a trigger volume and checks that a head turns to the camera inside
 * it and keeps its last rotation outside. DisableHead on the volume is given the HeadLookAt under
 * test, and each step reads both its activated flag and the direction the head really faces.
 */
#include "PlayerRig.h"
#include "game/player/DisableHead.h"
#include "game/player/HeadLookAt.h"

namespace player_test {

TEST_F(PlayerRig, AHeadWatchesThePlayerOnlyWhileThePlayerIsInItsVolume) {
    GameObject* head = GameObject::Create("Head");
    head->transform->localPosition = {6, 1.6f, 0};
    head->transform->localRotation = math::Euler(0, -90, 0);
    auto* look = head->AddComponent<HeadLookAt>();
    look->target = camera->transform;
    BoxCollider* volume = Box("WatchZone", {6, 1, 0}, {6, 2, 6});
    volume->isTrigger = true;
    volume->gameObject->AddComponent<DisableHead>()->hla = look;
    const Quaternion resting = head->transform->rotation();
    auto facesPlayer = [&] {
        const Vector3 toEye = glm::normalize(camera->transform->position() - head->transform->position());
        // At the first stop, z 2, the dot with the resting forward is about 0.95, so a head that
        // has not turned gives false here.
        return glm::dot(head->transform->forward(), toEye) > 0.9999f;
    };

    struct Step {
        const char* what;
        Vector3 at;
        bool watching;
    } steps[] = {
        {"outside, the head keeps still", {0, 0, 2}, false},
        {"stepping in, it turns to the player", {4, 0, 2}, true},
        {"inside, it follows", {5, 0, -2}, true},
        {"stepping out, it stops where it was", {0, 0, -5}, false},
        {"and stays there as the player walks on", {0, 0, 5}, false},
    };
    Quaternion before = resting;
    for (const Step& s : steps) {
        Teleport(s.at);
        Frames(2);
        EXPECT_EQ(look->activated, s.watching) << s.what;
        EXPECT_EQ(facesPlayer(), s.watching) << s.what;
        // On stepping out, before holds the rotation from the last step inside, not the resting
        // one.
        if (!s.watching) EXPECT_EQ(head->transform->rotation(), before) << s.what;
        before = head->transform->rotation();
    }
    EXPECT_NE(before, resting);
}

}  // namespace player_test
