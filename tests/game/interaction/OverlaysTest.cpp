#include <functional>
#include <vector>

#include "ItemScene.h"
#include "engine/physics/Body.h"
#include "engine/physics/SphereCollider.h"
#include "engine/present/Cursor.h"
#include "engine/runtime/Time.h"
#include "game/interaction/Drawing.h"
#include "game/interaction/ExtraPics.h"
#include "game/interaction/Hatch.h"
#include "game/interaction/HatchTrigger.h"
#include "game/interaction/Seal.h"
#include "game/menus/PauseGame.h"
#include "game/player/Crouch.h"
#include "game/player/FirstPersonController.h"

using namespace engine;
using namespace game;

namespace interaction_test {

// The level's interface and a player with crouch and movement components (no character
// controller, so the movement component stands still) for the hatch, the drawing and the picture.
class Overlays : public ItemScene {
protected:
    PauseGame* pg = Object("PauseCanvas")->AddComponent<PauseGame>();
    GameObject* crosshair = Object("Crosshair");
    GameObject* playerText = Object("PlayerText");
    GameObject* objectiveText = Object("ObjectiveText");
    GameObject* panel = Object("Panel");
    GameObject* body = Object("PlayerBody");
    Crouch* cr = body->AddComponent<Crouch>();
    FirstPersonController* movement = body->AddComponent<FirstPersonController>();

    ~Overlays() override {
        Time::timeScale = 1;
        Cursor::Reset();
    }

    Hatch* MakeHatch(const std::string& name = "Hatch") {
        auto* hatch = Ahead<Hatch>(name);
        hatch->hatchChoice = panel;
        hatch->crosshair = crosshair;
        hatch->playerUI = playerText;
        hatch->interactText = line->gameObject;
        hatch->objectiveText = objectiveText;
        hatch->player = body;
        hatch->hatchCol = hatch->GetComponent<BoxCollider>();
        hatch->pg = pg;
        hatch->cr = cr;
        return hatch;
    }
    Drawing* MakeDrawing() {
        auto* drawing = Ahead<Drawing>("Drawing");
        drawing->drawingObj = panel;
        drawing->thisCollider = drawing->GetComponent<BoxCollider>();
        drawing->playerText = playerText;
        drawing->interactText = line->gameObject;
        drawing->objectiveText = objectiveText;
        drawing->crosshair = crosshair;
        drawing->pg = pg;
        drawing->cr = cr;
        return drawing;
    }
    ExtraPics* MakePicture() {
        auto* picture = Ahead<ExtraPics>("Picture");
        picture->drawingObj = panel;
        picture->playerText = playerText;
        picture->crosshair = crosshair;
        picture->player = body;
        picture->pg = pg;
        picture->cr = cr;
        return picture;
    }

    // An overlay under test: how to place it and how its continue control closes it.
    struct Overlay {
        Interactable* item;
        std::function<void()> close;
    };
    std::function<Overlay()> Maker(const std::string& kind) {
        if (kind == "hatch")
            return [this] {
                Hatch* h = MakeHatch();
                return Overlay{h, [h] { h->CloseMenu(); }};
            };
        if (kind == "drawing")
            return [this] {
                Drawing* d = MakeDrawing();
                return Overlay{d, [d] { d->ContinueGame(); }};
            };
        return [this] {
            ExtraPics* p = MakePicture();
            return Overlay{p, [p] { p->ContinueGame(); }};
        };
    }
    bool Shown(GameObject* o) const { return o->activeSelf(); }
};

// Each overlay stops the level behind its panel or picture and gives everything back on closing;
// they differ in what of the interface they hide and in how they stop the player.
TEST_F(Overlays, EachHoldsTheLevelUntilItsControlGivesItBack) {
    struct Case {
        const char* kind;
        bool hidesMessageAndObjective;
        bool stopsMovement;   // else it marks the game as paused
        bool refusesCrouch;
    } cases[] = {
        {"hatch", true, true, true},
        {"drawing", true, false, false},
        {"picture", false, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        Overlay overlay = Maker(c.kind)();
        Frames(1);
        EXPECT_FALSE(Shown(panel)) << "hidden before the first frame";

        overlay.item->BaseInteract();
        EXPECT_TRUE(Shown(panel));
        EXPECT_FALSE(Shown(crosshair));
        EXPECT_FALSE(Shown(playerText));
        EXPECT_EQ(Shown(line->gameObject), !c.hidesMessageAndObjective);
        EXPECT_EQ(Shown(objectiveText), !c.hidesMessageAndObjective);
        EXPECT_EQ(movement->enabled, !c.stopsMovement);
        EXPECT_EQ(pg->GameIsPaused, !c.stopsMovement);
        EXPECT_EQ(cr->canCrouch, !c.refusesCrouch);
        EXPECT_EQ(Time::timeScale, 0);
        EXPECT_TRUE(Cursor::visible);
        EXPECT_TRUE(pg->PauseOverride);
        pg->CanPause = true;
        Frames(1);
        EXPECT_FALSE(pg->CanPause) << "shut in every frame the overlay shows";

        overlay.close();
        EXPECT_FALSE(Shown(panel));
        for (GameObject* hud : {crosshair, playerText, line->gameObject, objectiveText}) EXPECT_TRUE(Shown(hud));
        EXPECT_TRUE(movement->enabled);
        EXPECT_FALSE(pg->GameIsPaused);
        EXPECT_TRUE(cr->canCrouch);
        EXPECT_EQ(Time::timeScale, 1);
        EXPECT_FALSE(Cursor::visible);
        EXPECT_FALSE(pg->PauseOverride);
        Frames(1);
        EXPECT_TRUE(pg->CanPause);

        // A level change that shuts the pause menu afterwards keeps it shut.
        pg->CanPause = false;
        Frames(2);
        EXPECT_FALSE(pg->CanPause);

        overlay.item->gameObject->SetActive(false);
        pg->CanPause = true;
    }
}

// Crouching when the overlay opens: the hatch stands the player up until it closes, the drawing
// and the picture keep the player down after the key is let go, until they close.
TEST_F(Overlays, ACrouchIsRefusedOrHeldWhileTheOverlayShows) {
    struct Case {
        const char* kind;
        bool crouchedWhileOpen;
    } cases[] = {{"hatch", false}, {"drawing", true}, {"picture", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        Overlay overlay = Maker(c.kind)();
        engine.feed.Key(KeyCode::LeftControl, true);
        Frames(2);
        ASSERT_TRUE(cr->isCrouching);
        overlay.item->BaseInteract();
        Frames(1);
        engine.feed.Key(KeyCode::LeftControl, false);
        Frames(2);
        EXPECT_EQ(cr->isCrouching, c.crouchedWhileOpen);
        overlay.close();
        Frames(1);
        EXPECT_FALSE(cr->isCrouching) << "stands up once closed";
        EXPECT_FALSE(cr->crouchOverride);
        overlay.item->gameObject->SetActive(false);
    }
}

// Looked at through the ray: the drawing shows once, and closing it brings out its seal, whose
// collider is off while the picture holds the game.
TEST_F(Overlays, TheDrawingRevealsItsSealAndCanBeLookedAtOnce) {
    Player();
    Drawing* drawing = MakeDrawing();
    auto* seal = Place<Seal>("Seal");
    seal->pg = pg;
    seal->sealCol = seal->gameObject->AddComponent<BoxCollider>();
    seal->sealAppear = Sound("SealAppear");
    auto* sealModel = Object("SealModel")->AddComponent<Animator>();
    auto* sealBox = Object("SealBox")->AddComponent<BoxCollider>();
    drawing->seal = seal->gameObject;
    drawing->sl = seal;
    drawing->sealAnimController = sealModel;
    drawing->sealBox = sealBox;
    Frames(2);
    EXPECT_FALSE(Shown(seal->gameObject)) << "a seal waits hidden for its drawing";
    EXPECT_FALSE(sealBox->enabled);
    EXPECT_EQ(prompt->text, "Use Drawing");

    PressE();
    EXPECT_TRUE(Shown(panel));
    EXPECT_FALSE(drawing->thisCollider->enabled);
    seal->gameObject->SetActive(true);
    Frames(1);
    EXPECT_FALSE(seal->sealCol->enabled) << "the game counts as paused";
    seal->gameObject->SetActive(false);

    drawing->ContinueGame();
    EXPECT_TRUE(Shown(seal->gameObject));
    EXPECT_TRUE(sealBox->enabled);
    EXPECT_TRUE(seal->sealAppear->isPlaying());
    EXPECT_TRUE(sealModel->GetBool("appear"));
    Frames(1);
    EXPECT_TRUE(seal->sealCol->enabled);
    EXPECT_FALSE(drawing->thisCollider->enabled) << "looked at once";
    Frames(1);
    EXPECT_NE(prompt->text, "Use Drawing");
    PressE();
    EXPECT_FALSE(Shown(panel));
}

// Before it has been looked at, the drawing's collider is off only while the game is paused.
TEST_F(Overlays, TheDrawingLeavesTheRayOnlyWhileTheGameIsPaused) {
    Drawing* drawing = MakeDrawing();
    Frames(1);
    for (bool paused : {true, false, true, false}) {
        pg->GameIsPaused = paused;
        Frames(1);
        EXPECT_EQ(drawing->thisCollider->enabled, !paused) << (paused ? "paused" : "running");
    }
}

// The hatch's volume: its colliders follow the player in and out, stand still while the game is
// paused, and go off for good once the hatch has been opened.
TEST_F(Overlays, TheHatchIsOnlyWithinReachFromItsVolumeUntilItOpens) {
    Player();
    Hatch* hatch = MakeHatch();
    GameObject* volume = Object("HatchVolume");
    volume->transform->SetPosition({20, 0, 0});
    volume->AddComponent<BoxCollider>()->isTrigger = true;
    auto* ht = volume->AddComponent<HatchTrigger>();
    ht->objectToDisable = {hatch->hatchCol};
    ht->pg = pg;
    hatch->ht = ht;
    GameObject* visitor = Object("Visitor");
    visitor->tag = "Player";
    visitor->AddComponent<SphereCollider>()->radius = 0.2f;
    visitor->AddComponent<Body>()->isKinematic = true;
    auto at = [&](float x) {
        visitor->transform->SetPosition({x, 0, 0});
        Frames(4);
    };

    struct Step {
        const char* what;
        float x;
        bool paused;
        bool reachable;
    } steps[] = {
        {"outside", 0, false, false},
        {"inside", 20, false, true},
        {"left again", 0, false, false},
        {"back inside", 20, false, true},
        {"left while paused", 0, true, true},
        {"resumed outside", 0, false, false},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.what);
        pg->GameIsPaused = s.paused;
        at(s.x);
        EXPECT_EQ(hatch->hatchCol->enabled, s.reachable);
        EXPECT_EQ(prompt->text, s.reachable ? "Use Hatch" : "");
    }

    at(20);
    hatch->BaseInteract();
    hatch->LoadCave();
    EXPECT_TRUE(ht->didEnd);
    at(0);
    at(20);
    EXPECT_FALSE(hatch->hatchCol->enabled) << "off for good once opened";
    EXPECT_FALSE(ht->isOn);
}

// Going down: the hatch opens with its sound, the level fades, and 3 s later the load begins;
// the pause menu stays shut from the choice on.
TEST_F(Overlays, GoingDownOpensTheHatchAndLoadsAfterThreeSeconds) {
    Hatch* hatch = MakeHatch();
    auto* hatchAnim = Object("HatchDoor")->AddComponent<Animator>();
    auto* fader = Object("Fader")->AddComponent<Animator>();
    hatch->hatchAnim = hatchAnim;
    hatch->fadeAnim = fader;
    hatch->hatchOpen = Sound("HatchOpen");
    hatch->loadingScreen = Object("LoadingScreen");
    hatch->sceneId = 0;
    engine.minLoadFrames = 30;  // the load takes half a second, so its start is seen
    Frames(1);
    EXPECT_FALSE(hatch->loadingScreen->activeSelf());
    hatch->BaseInteract();
    hatch->LoadCave();
    EXPECT_FALSE(Shown(panel));
    EXPECT_FALSE(hatch->hatchCol->enabled);
    EXPECT_TRUE(hatchAnim->GetBool("toAnim"));
    EXPECT_TRUE(fader->GetBool("toAnim"));
    EXPECT_TRUE(hatch->hatchOpen->isPlaying());
    EXPECT_EQ(Time::timeScale, 1);
    EXPECT_FALSE(pg->CanPause);

    Ref<GameObject> level(hatch->gameObject);
    Seconds(2.9);
    EXPECT_FALSE(hatch->loadingScreen->activeSelf());
    Seconds(0.2);
    ASSERT_TRUE(level);
    EXPECT_TRUE(hatch->loadingScreen->activeSelf());
    Frames(40);
    EXPECT_FALSE(level) << "the level was replaced";
}

}  // namespace interaction_test
