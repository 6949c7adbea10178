/*
 * Finds its cutscene manager once at start, then adds one to that manager's counter on each state
 * exit.
 */
#include "game/flow/AddToCounter.h"

#include "engine/runtime/Engine.h"

namespace game {

void AddToCounter::Start() { cm = FindManager(); }

void AddToCounter::OnStateExit(Animator&, const std::string&) {
    if (cm) cm->counter += 1;
}

CutsceneManager* AddToCounter::FindManager() const {
    // An assigned object settles the lookup even if it holds no manager; the scene search runs
    // only without one.
    if (cutsceneManager) return cutsceneManager->GetComponent<CutsceneManager>();
    for (CutsceneManager* manager : FindObjectsOfType<CutsceneManager>())
        if (manager->myAnimationController && manager->myAnimationController->gameObject == gameObject) return manager;
    return nullptr;
}

REGISTER_COMPONENT(AddToCounter, StateBehaviour) {
    type.Field("cutsceneManager", &AddToCounter::cutsceneManager).Field("cm", &AddToCounter::cm);
}

}  // namespace game
