#pragma once
// A person the player walks up to and uses with "E". Using it stops the player, plays the
// first-meeting animation the first time, and then shows its sentences one at a time in the
// dialogue box; a marker sentence ends the talk and opens the choice panel, whose buttons call
// the concrete character's choices. The variants differ in the advance button, the markers they
// know, the cursor and the way they leave the level.
#include "engine/present/Animator.h"
#include "game/characters/SentenceDialogue.h"
#include "game/flow/LoadingScreen.h"
#include "game/interaction/Interactable.h"
#include "game/menus/PauseGame.h"
#include "game/player/Crouch.h"

namespace game {

class DialogueCharacter : public Interactable, public SentenceDialogue, public LoadingScreen {
public:
    static inline const std::string choiceMarker = " ";
    static constexpr float firstMeetingSeconds = 2.4f;
    // Positions before this one are shown only once: the end of the list goes back to it.
    static constexpr int repeatFrom = 4;

    GameObjectRef choices;
    GameObjectRef lookAtTrigger;
    GameObjectRef blackBox;
    GameObjectRef objectiveText;
    GameObjectRef tylerText;
    GameObjectRef dialogueSquare;
    AnimatorRef myAnimationController;
    bool firstTime = true;
    bool canCont = true;
    bool isTalking = false;
    Ref<PauseGame> pg;
    Ref<Crouch> cr;
    GameObjectRef crosshair;
    GameObjectRef player;
    GameObjectRef tylerInteractBox;
    int sceneId = 0;

    // The dialogue's Type, not the component's type record.
    using SentenceDialogue::Type;

    // The next sentence; past the last one the talk goes back to position 4 and repeats from
    // there. A list too short to have a position 4 stays on its last sentence.
    void NextSentence();
    Sequence FirstTime();

protected:
    DialogueCharacter() = default;
    void Interact() override;
    void Update() override;

    virtual bool AdvancePressed() const = 0;
    // The advance button of the characters played from the keyboard: Return or Space.
    static bool KeyboardAdvance();
    // Whether `sentence` ends the talk at the choice panel; a character may act on its own markers.
    virtual bool IsMarker(const std::string& sentence);
    // Run between the advance and the pause guard, for a character's own game-state rule.
    virtual void RecordProgress() {}
    virtual bool ShowsCursorAtChoice() const { return true; }
    virtual void ShowsCursorOnTalk() {}

    // Hands the player back: the ray, the crosshair, the controller and the crouch come back.
    void ReleasePlayer();
    // Once a leaving sequence runs, pausing stays forbidden until the scene changes: a pause during
    // the load would start the next scene frozen.
    void BeginLeaving();
    // Before the first frame, for the variants that keep their panels hidden until used.
    void HideOwnObjects();

private:
    bool leaving_ = false;

    void HoldPlayer();
    void SetInteractBox(bool enabled);
    void GuardPause();
    void CheckMarker();
    void ShowDialogueBox();
};

}  // namespace game
