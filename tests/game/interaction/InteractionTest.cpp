/*
 * Stands a camera and its ray at the origin, lays boxes out around it by yaw, and checks what the
 * prompt line shows and how many uses a press of "E" gives. The fixture builds camera, ray and
 * prompt anew for each test, and its helpers place things, turn the view and step the engine. Data
 * runs from the fed button and the camera's rotation through an engine tick to the prompt text and
 * to a counter on each thing. A turn or a press therefore needs a frame after it before its result
 * is read.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <optional>

#include "engine/physics/BoxCollider.h"
#include "engine/runtime/Engine.h"
#include "game/interaction/Interactable.h"
#include "game/interaction/PlayerInteract.h"
#include "game/menus/PauseGame.h"

using namespace engine;
using namespace game;

namespace interaction_test {

// Counts how often a use reaches it. The override is protected, so the tests can't call it by
// accident and the count has to come through the player's ray and button.
struct CountingInteractable : Interactable {
    int uses = 0;

protected:
    void Interact() override { ++uses; }
};
REGISTER_COMPONENT(CountingInteractable, Interactable) {}

namespace {

// The ray's mask is 1 << 0 | 1 << 8 = 257, and 1 << 9 = 512 shares no bit with it, so a box on
// this layer is passed over.
constexpr int outsideMask = 9;

// The player stands at the origin and turns; each thing to look at lies in its own direction.
class Looking : public ::testing::Test {
protected:
    // Must stay the first member: the initializers below already create objects, and members are
    // built in the order they are declared.
    Engine engine;
    GameObject* camera = GameObject::Create("PlayerCamera");
    PlayerInteract* ray = nullptr;
    Text* prompt = GameObject::Create("PromptText")->AddComponent<Text>();

    Looking() {
        camera->tag = "MainCamera";
        auto* cam = camera->AddComponent<Camera>();
        GameObject* player = GameObject::Create("Player");
        player->AddComponent<PlayerUI>()->promptText = prompt;
        ray = player->AddComponent<PlayerInteract>();
        ray->cam = cam;
        ray->distance = 3;
        ray->mask = 1 << 0 | 1 << 8;
        // Starts out non-empty, so a later check for an empty prompt proves that a frame cleared
        // it and not that nobody ever wrote it.
        prompt->text = "left by the level";
    }

    // Yaw 0 is +Z and 90 is +X: Along(0, 2) is (0, 0, 2) and Along(90, 2) is (2, 0, 0). Turn()
    // uses the same angle, so turning to a thing's yaw looks straight at it.
    static Vector3 Along(float yaw, float distance) {
        const float r = glm::radians(yaw);
        return {std::sin(r) * distance, 0, std::cos(r) * distance};
    }
    GameObject* Box(const std::string& name, float yaw, float distance, int layer = 0) {
        GameObject* box = GameObject::Create(name);
        box->layer = layer;
        box->transform->SetPosition(Along(yaw, distance));
        box->AddComponent<BoxCollider>()->size = Vector3(0.5f);
        return box;
    }
    CountingInteractable* Thing(const std::string& name, const std::string& text, float yaw, float distance,
                                int layer = 0) {
        auto* thing = Box(name, yaw, distance, layer)->AddComponent<CountingInteractable>();
        thing->promptMessage = text;
        return thing;
    }
    void Turn(float yaw) { camera->transform->localRotation = math::Euler(0, yaw, 0); }
    void Frames(int n = 1) {
        for (int i = 0; i < n; ++i) engine.Tick(1.0 / 60);
    }
    void PressE(bool pressed) { engine.feed.TouchButton("E", pressed); }
    // Looks for a frame, then presses "E" for a frame and lets go; the prompt as it was while looking.
    std::string LookAndPress(float yaw) {
        // The order matters: the first frame lets the ray find what lies at the new yaw before the
        // prompt is read, and the last frame lets the release be seen, so that the next call
        // counts as a new press.
        Turn(yaw);
        Frames(1);
        const std::string seen = prompt->text;
        PressE(true);
        Frames(1);
        PressE(false);
        Frames(1);
        return seen;
    }
};

}  // namespace

TEST_F(Looking, ThePromptShowsExactlyWhileTheRayHitsAnInteractable) {
    auto* sign = Thing("Sign", "按 E 阅读", 0, 2);
    auto* blank = Thing("Blank", "", 30, 2);
    auto* far = Thing("Far", "too far", 60, 5);
    auto* offMask = Thing("OffMask", "outside the mask", 90, 2, outsideMask);
    Box("Wall", 120, 1.2f);
    // At 2.5 it is well within the ray's 3, so the wall at 1.2 is the one thing that keeps it from
    // being found.
    auto* behind = Thing("Behind", "behind the wall", 120, 2.5f);
    GameObject* parent = GameObject::Create("Crate");
    parent->transform->SetPosition(Along(150, 2));
    // The crate has the interactable but no collider, and the lid added below has the collider but
    // no interactable, so the ray hits an object that can't be used itself.
    auto* crate = parent->AddComponent<CountingInteractable>();
    crate->promptMessage = "the crate";
    Box("Lid", 150, 2)->transform->SetParent(parent->transform);
    auto* onLayer8 = Thing("Lantern", "on a masked layer", 210, 2, 8);

    struct Case {
        float yaw;
        const char* prompt;
        CountingInteractable* used;  // the one "E" uses, if any
    } cases[] = {
        {0, "按 E 阅读", sign},
        {30, "", blank},                // an empty prompt is still usable
        {60, "", nullptr},              // beyond `distance`
        {90, "", nullptr},              // a layer outside `mask`
        {120, "", nullptr},             // behind a nearer collider
        {150, "", nullptr},             // the collider's own object has none; its parent's does not count
        {180, "", nullptr},             // nothing there
        {210, "on a masked layer", onLayer8},
        {0, "按 E 阅读", sign},
    };
    CountingInteractable* all[] = {sign, blank, far, offMask, behind, crate, onLayer8};
    std::map<CountingInteractable*, int> expected;
    for (const Case& c : cases) {
        EXPECT_EQ(LookAndPress(c.yaw), c.prompt) << "yaw " << c.yaw;
        if (c.used) ++expected[c.used];
        // Checks the whole set after each press, so a use that lands on the wrong thing fails too.
        // Things never used get their 0 from the map's operator[].
        for (CountingInteractable* thing : all)
            EXPECT_EQ(thing->uses, expected[thing]) << thing->gameObject->name << " after yaw " << c.yaw;
    }
    // A used-up item switches its collider off; the ray no longer finds it.
    sign->GetComponent<BoxCollider>()->enabled = false;
    EXPECT_EQ(LookAndPress(0), "");
    // The two uses are from the first and last cases, both at yaw 0; the press just made added
    // none.
    EXPECT_EQ(sign->uses, 2);
}

TEST_F(Looking, OnePressGivesOneUseHoweverLongItIsHeld) {
    auto* sign = Thing("Sign", "Read", 0, 2);
    Frames(1);
    PressE(true);
    // Twenty frames with the button down still make one use; the release below has to be seen for
    // a frame before a second press counts.
    Frames(20);
    EXPECT_EQ(sign->uses, 1);
    PressE(false);
    Frames(1);
    PressE(true);
    Frames(1);
    EXPECT_EQ(sign->uses, 2);
}

TEST_F(Looking, APressAtNothingIsNotCarriedOntoAnInteractable) {
    auto* sign = Thing("Sign", "Read", 0, 2);
    // The press is made while looking at empty space, so it is spent there. The sign's prompt then
    // appears, but the held button doesn't use it.
    Turn(90);
    Frames(1);
    PressE(true);
    Frames(1);
    Turn(0);  // onto the sign with the button still held
    Frames(5);
    EXPECT_EQ(prompt->text, "Read");
    EXPECT_EQ(sign->uses, 0);
}

TEST_F(Looking, WhilePausedThePromptLineIsLeftAsItWas) {
    auto* sign = Thing("Sign", "Read", 0, 2);
    auto* pause = GameObject::Create("PauseGame")->AddComponent<PauseGame>();
    pause->pi = ray;
    Frames(1);
    ASSERT_EQ(prompt->text, "Read");
    // Called twice in this test: after this call the prompt and the press are frozen, after the
    // second the ray works again.
    pause->Update1();
    Turn(90);
    EXPECT_EQ(LookAndPress(0), "Read");
    Turn(90);
    Frames(3);
    EXPECT_EQ(prompt->text, "Read");
    EXPECT_EQ(sign->uses, 0);
    pause->Update1();
    // The camera still looks along yaw 90, where nothing stands, so the first running frame
    // empties the prompt.
    Frames(1);
    EXPECT_EQ(prompt->text, "");
}

}  // namespace interaction_test
