/*
 * Checks the sounds that animation events and cutscene steps start. The first test calls the
 * component methods by their string names through the type registry and reads the result from the
 * shared audio log, which has to be cleared between groups so that each order is judged alone. The
 * other tests drive MusicOnCutscene only through the cutscene's counter: set the counter, run a
 * frame, then read which lines played and which fade triggers are set.
 */
#include "AudioCues.h"
#include "engine/core/TypeRegistry.h"
#include "engine/present/Animator.h"
#include "game/audio/AnimPlaySound.h"
#include "game/audio/MusicOnCutscene.h"
#include "game/audio/PlayClip.h"
#include "game/audio/PlaySoundAnim.h"

namespace audio_test {

using namespace game;

// Called by name, as an animation event calls them.
TEST_F(AudioCues, AnimationEventTargetsPlayTheirSources) {
    auto* all = GameObject::Create("Events")->AddComponent<AnimPlaySound>();
    // The null in the middle must be skipped without ending the list: Glass still plays after
    // Crash.
    all->m_Audio = {Source("Crash"), nullptr, Source("Glass")};
    ASSERT_TRUE(TypeRegistry::Call(*all, "PlayAnimSound", {}));
    EXPECT_EQ(PlayOrder(), "Crash Glass");

    auto* six = GameObject::Create("Six")->AddComponent<PlaySoundAnim>();
    six->m_Audio = Source("A1");
    six->m_Audio2 = Source("A2");
    six->m_Audio3 = Source("A3");
    six->m_Audio4 = Source("A4");
    six->m_Audio5 = Source("A5");
    six->m_Audio6 = Source("A6");
    // The log still holds Crash and Glass, which would otherwise come first in the next play
    // order.
    AudioLog::ClearHistory();
    // The calls are out of numeric order so that a method bound to the wrong source changes the
    // logged order.
    for (const char* method : {"PlayAudio6", "PlayAudio", "PlayAudio3", "PlayAudio2", "PlayAudio5", "PlayAudio4"})
        ASSERT_TRUE(TypeRegistry::Call(*six, method, {})) << method;
    EXPECT_EQ(PlayOrder(), "A6 A1 A3 A2 A5 A4");
    ASSERT_TRUE(TypeRegistry::Call(*six, "StopAudio6", {}));
    EXPECT_FALSE(six->m_Audio6->isPlaying());
    EXPECT_TRUE(six->m_Audio5->isPlaying());

    auto* clip = GameObject::Create("Clip")->AddComponent<PlayClip>();
    // The component has a clip, so the silence expected below does not come from an empty field.
    clip->clip = {"cue", 1};
    AudioLog::ClearHistory();
    ASSERT_TRUE(TypeRegistry::Call(*clip, "EventHandlerMethod", {}));
    EXPECT_TRUE(AudioLog::History().empty());
}

class CutsceneVoices : public AudioCues {
protected:
    CutsceneManager* cm = nullptr;
    MusicOnCutscene* voices = nullptr;
    std::vector<Animator*> fades;

    CutsceneVoices() {
        // The counter is all the voices read; the cutscene itself never runs here.
        GameObject* cutscene = GameObject::Create("Cutscene");
        // Switched off before the manager is added, so that the component never sits on an active
        // object.
        cutscene->SetActive(false);
        cm = cutscene->AddComponent<CutsceneManager>();
        voices = GameObject::Create("Voices")->AddComponent<MusicOnCutscene>();
        voices->cm = cm;
        for (int i = 0; i < 4; ++i) {
            voices->tylerAudio.push_back(Source("Line" + std::to_string(i)));
            fades.push_back(GameObject::Create("Fade" + std::to_string(i))->AddComponent<Animator>());
            voices->fadeAnimationController.push_back(fades.back());
            voices->animationControllerName.push_back("fade" + std::to_string(i));
        }
        // Six steps share four lines and four fades. By index, entries 0, 2, 3 and 4 start Line0
        // to Line3, while entries 1, 3, 4 and 5 fire fade0 to fade3, so counters 4 and 5 do both.
        voices->playAudio = {1, 2, 3, 4, 5, 6};
    }
    // The trigger names set on the four fades, as "fade0 fade2".
    std::string FadesSet() const {
        std::string set;
        for (size_t i = 0; i < fades.size(); ++i)
            if (fades[i]->GetBool("fade" + std::to_string(i))) set += (set.empty() ? "" : " ") + ("fade" + std::to_string(i));
        return set;
    }
};

TEST_F(CutsceneVoices, EachStepPlaysItsLineAndFiresItsFade) {
    struct Step {
        int counter;
        const char* lines;
        const char* fadesSet;
    };
    const Step steps[] = {
        {0, "", ""},
        {1, "Line0", ""},
        {2, "", "fade0"},
        {3, "Line1", ""},
        {4, "Line2", "fade1"},
        {5, "Line3", "fade2"},
        {6, "", "fade3"},
        {7, "", ""},
    };
    for (const Step& s : steps) {
        AudioLog::ClearHistory();
        // Rebind drops the triggers left by the previous step, so FadesSet shows only what this
        // counter fired.
        for (Animator* fade : fades) fade->Rebind();
        cm->counter = s.counter;
        Frames(1);
        EXPECT_EQ(PlayOrder(), s.lines) << "step " << s.counter;
        EXPECT_EQ(FadesSet(), s.fadesSet) << "step " << s.counter;
    }
}

TEST_F(CutsceneVoices, ALineStartsOnceWhenItsStepComesAndAgainOnlyIfTheStepComesBack) {
    cm->counter = 1;
    // The counter stays on 1 for four frames, yet the line starts once: reaching the step counts,
    // not being on it.
    Frames(4);
    EXPECT_EQ(Plays("Line0"), 1);
    cm->counter = 2;
    Frames(3);
    EXPECT_EQ(Plays("Line0"), 1);
    EXPECT_EQ(FadesSet(), "fade0");
    cm->counter = 1;
    Frames(2);
    EXPECT_EQ(Plays("Line0"), 2);
}

TEST_F(CutsceneVoices, TheStepTheCutsceneStartsOnActsInTheFirstFrame) {
    // The first entry matches the counter's untouched starting value, so the step must act
    // although the counter has never changed.
    voices->playAudio = {0, 1, 2, 3, 4, 5};
    Frames(1);
    EXPECT_EQ(PlayOrder(), "Line0");
}

TEST_F(CutsceneVoices, StepsSharingACounterActTogetherAndShortListsStaySilent) {
    voices->playAudio = {3, 3, 3};
    // With one line left, the third entry matches the counter but has no Line1 to play. The
    // playAudio list is short too, with three entries instead of six.
    voices->tylerAudio.resize(1);
    cm->counter = 3;
    Frames(1);
    EXPECT_EQ(PlayOrder(), "Line0");
    EXPECT_EQ(FadesSet(), "fade0");
}

}  // namespace audio_test
