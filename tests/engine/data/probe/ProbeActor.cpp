/*
 * Gives a scene one component whose calls each cause a different kind of effect: global engine
 * settings, sound and animation, destruction, a host request, a stored value, a file. The
 * registration at the bottom binds fields and methods to string names, and those names are what
 * scene data and scripts depend on. Most effects happen within the call; the countdown finishes
 * frames later through a sequence, and the file shows up in `remembered` at a later start.
 */
#include "ProbeActor.h"

#include <filesystem>
#include <fstream>

#include "ProbeTarget.h"
#include "engine/core/Log.h"
#include "engine/present/AudioListener.h"
#include "engine/present/Cursor.h"
#include "engine/present/QualitySettings.h"
#include "engine/present/Screen.h"
#include "engine/runtime/Application.h"
#include "engine/runtime/HostActivity.h"
#include "engine/runtime/Time.h"
#include "engine/store/SettingsStore.h"

namespace probe {
using namespace engine;

namespace {
const char* const kNote = "probe/note.txt";
}

// Sees a note left by an earlier Note call, as long as both ran in the same working directory,
// because the path is relative.
void ProbeActor::Start() { remembered = std::filesystem::exists(kNote); }

// All of these are static engine settings that outlive this actor, and nothing in the class puts
// them back.
void ProbeActor::Freeze() {
    if (broken) return;
    Time::timeScale = 0;
    AudioListener::pause = true;
    AudioListener::volume = 0.5f;
    Cursor::lockState = CursorLockMode::Locked;
    Cursor::visible = false;
    Screen::SetResolution(1280, 720, false);
    QualitySettings::SetQualityLevel(1);
    QualitySettings::vSyncCount = 0;
    Application::targetFrameRate = 30;
    Debug::logEnabled = false;
}

void ProbeActor::Perform() {
    if (broken) return;
    speaker->Play();
    animator->SetTrigger("open");
    animator->SetBool("fishon", true);
    animator->SetInteger("toAnim", 2);
    effect->Play();
}

void ProbeActor::Hush() {
    if (!broken) speaker->Stop();
}

void ProbeActor::Report() { Debug::Log(broken ? "probe fault" : "probe fine"); }

void ProbeActor::Countdown() { StartSequence(CountDown()); }

// Waits delayFrames times, then reads `broken`, so a broken actor waits just as long and ends with
// ready false. Zero or less skips the wait.
Sequence ProbeActor::CountDown() {
    for (int i = 0; i < delayFrames; ++i) co_await NextFrame();
    ready = !broken;
}

// The crate goes as a whole object, while the mover loses just one component and can still be
// moved afterwards.
void ProbeActor::Remove() {
    if (broken) return;
    Destroy(crate.Get());
    Destroy(mover->GetComponent<ProbeTarget>());
}

void ProbeActor::Move() {
    if (!broken) mover->transform->SetPosition(mover->transform->position() + Vector3(1, 0, 0));
}

void ProbeActor::AskReward() {
    if (!broken) HostActivity::Current().Call("ShowAD_JL");
}

// Counted before the check, so a broken actor still shows that the answer arrived while the store
// stays unchanged. Two working answers add 1000.
void ProbeActor::RVCallBack() {
    rewards++;
    if (!broken) SettingsStore::SetInt("Total_Cash", SettingsStore::GetInt("Total_Cash") + 500);
}

void ProbeActor::Note() {
    if (broken) return;
    // The directory must come first, since ofstream does not create one. The temporary stream
    // closes at the end of its statement, so the file is complete on return.
    std::filesystem::create_directories("probe");
    std::ofstream(kNote) << "saved";
}

REGISTER_COMPONENT(ProbeActor, Behaviour) {
    type.Field("broken", &ProbeActor::broken)
        .Field("speaker", &ProbeActor::speaker)
        .Field("animator", &ProbeActor::animator)
        .Field("effect", &ProbeActor::effect)
        .Field("crate", &ProbeActor::crate)
        .Field("mover", &ProbeActor::mover)
        .Field("delayFrames", &ProbeActor::delayFrames)
        .Field("ready", &ProbeActor::ready)
        .Field("remembered", &ProbeActor::remembered)
        .Field("rewards", &ProbeActor::rewards)
        .Method("Freeze", &ProbeActor::Freeze)
        .Method("Perform", &ProbeActor::Perform)
        .Method("Hush", &ProbeActor::Hush)
        .Method("Report", &ProbeActor::Report)
        .Method("Countdown", &ProbeActor::Countdown)
        .Method("Remove", &ProbeActor::Remove)
        .Method("Move", &ProbeActor::Move)
        .Method("AskReward", &ProbeActor::AskReward)
        .Method("RVCallBack", &ProbeActor::RVCallBack)
        .Method("Note", &ProbeActor::Note);
}

}  // namespace probe
