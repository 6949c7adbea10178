#pragma once
// The main menu: its pages, each change moving the menu camera by a named trigger; Continue at
// the continue point, a new game behind a confirmation page, and quitting behind another.
// Leaving plays the camera move, waits 2 s, fades for 3 s, then loads at once.
#include <functional>
#include <initializer_list>
#include <string>

#include "engine/present/Animator.h"
#include "engine/present/AudioSource.h"
#include "engine/present/Button.h"
#include "engine/runtime/Sequence.h"
#include "game/state/GameManager.h"

namespace game {

class MainMenu : public Behaviour {
public:
    Ref<GameManager> gm;
    AnimatorRef cameraAnim;
    AnimatorRef fadeAnim;
    GameObjectRef mainMenuObjects;
    GameObjectRef playAreYouSure;
    GameObjectRef controlsUI;
    GameObjectRef optionsMenu;
    GameObjectRef quitGameMenu;
    std::string levelToLoad;
    AudioSourceRef mainMenuMusic;
    ButtonRef loadButton;

    void ContinueGame();
    void PlayGame();
    void ReallyPlayGame();
    void Controls();
    void ReturnToMain();
    void OptionsMenu();
    void QuitGame();
    void QuitToDesktop();

protected:
    void Start() override;
    void Update() override;

private:
    void TurnPage(const std::string& cameraTrigger, std::initializer_list<GameObjectRef> hide, const GameObjectRef& show);
    Sequence Leave(std::string cameraTrigger, GameObjectRef page, std::function<void()> load);
};

}  // namespace game
