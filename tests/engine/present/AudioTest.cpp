/*
 * Plays named clips of known length through audio sources and checks their clocks, their volume
 * and the log of what was played. Source builds a silent, ready source, Seconds advances the
 * engine in ticks of an eighth of a second, and Log turns the recorded events into text. Sources
 * follow real time rather than scaled time, and also obey the global pause and volume of
 * AudioListener unless told to ignore them.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/present/AudioListener.h"
#include "engine/present/AudioLog.h"
#include "engine/present/AudioSource.h"
#include "engine/runtime/Engine.h"
#include "engine/runtime/Time.h"

using namespace engine;

namespace {

class Audio : public ::testing::Test {
protected:
    AudioSource* Source(const std::string& name, AudioClip clip, bool loop = false) {
        GameObject* o = GameObject::Create(name);
        o->SetActive(false);  // set up before it wakes, as scene data would
        auto* s = o->AddComponent<AudioSource>();
        s->clip = std::move(clip);
        s->loop = loop;
        // Turned off before the object is shown, so the source makes no sound and logs nothing
        // until a test calls Play.
        s->playOnAwake = false;
        o->SetActive(true);
        return s;
    }
    void Seconds(double seconds) {
        // Rounds to whole ticks: 0.6 s gives 4.8 + 0.5, cut to 5 ticks, or 0.625 s. An eighth is
        // exact in binary, so the sums carry no rounding error.
        for (int i = 0, n = static_cast<int>(seconds * 8 + 0.5); i < n; ++i) engine.Tick(0.125);
    }
    static std::vector<std::string> Log() {
        std::vector<std::string> lines;
        for (const AudioEvent& e : AudioLog::History()) lines.push_back(e.ToString());
        return lines;
    }

    Engine engine;
    AudioClip song{"song", 2.0f};
    AudioClip step{"step", 0.5f};
};

TEST_F(Audio, PlayRestartsTheClipFromItsBeginning) {
    AudioSource* s = Source("Music", song);
    s->Play();
    Seconds(1.5);
    EXPECT_NEAR(s->time(), 1.5f, 1e-4);
    s->Play();
    // The clock is back at 0 straight after the call, before any tick.
    EXPECT_FLOAT_EQ(s->time(), 0.0f);
    Seconds(1.5);
    EXPECT_TRUE(s->isPlaying());  // 3 s after the first Play, but only 1.5 s into the second
}

TEST_F(Audio, PlayOneShotOverlapsWithoutChangingTheClip) {
    AudioSource* s = Source("Player", song);
    s->Play();
    Seconds(1);
    s->PlayOneShot(step);
    s->PlayOneShot(step);
    EXPECT_EQ(s->clip, song);
    EXPECT_EQ(s->oneShotsPlaying(), 2u);
    EXPECT_NEAR(s->time(), 1.0f, 1e-4);  // the clip plays on under the one-shots
    Seconds(0.6);
    // The 0.625 s that really passed outlast both half-second one-shots.
    EXPECT_EQ(s->oneShotsPlaying(), 0u);

    AudioSource* quiet = Source("Footsteps", {});
    quiet->PlayOneShot(step);
    EXPECT_TRUE(quiet->isPlaying());  // a one-shot alone counts as playing
    Seconds(0.6);
    EXPECT_FALSE(quiet->isPlaying());
}

TEST_F(Audio, IsPlayingEndsWithTheClipInRealTime) {
    struct Case {
        bool loop;
        float timeScale;
        double after;
        bool playing;
    } cases[] = {
        {false, 1, 1.875, true}, {false, 1, 2.125, false}, {true, 1, 5.0, true},
        {false, 0, 2.125, false},  // a paused game still lets sound run out
    };
    for (const Case& c : cases) {
        Time::timeScale = c.timeScale;
        AudioSource* s = Source("Sfx", song, c.loop);
        s->Play();
        Seconds(c.after);
        EXPECT_EQ(s->isPlaying(), c.playing) << "loop " << c.loop << " scale " << c.timeScale << " after " << c.after;
        Destroy(s->gameObject);
    }
}

TEST_F(Audio, ListenerPauseHoldsEverySourceThatDoesNotIgnoreIt) {
    AudioSource* music = Source("Music", song, true);
    AudioSource* chase = Source("Chase", song, true);
    AudioSource* pauseSound = Source("PauseSound", step);
    pauseSound->ignoreListenerPause = true;
    pauseSound->ignoreListenerVolume = true;
    music->Play();
    chase->Play();
    Seconds(0.5);

    AudioListener::pause = true;
    AudioListener::volume = 0.25f;
    pauseSound->Play();
    // Half the length of the step clip, so the pause sound is still playing when it is checked.
    Seconds(0.25);
    for (AudioSource* held : {music, chase}) {
        EXPECT_FALSE(held->isAudible()) << held->name();
        EXPECT_NEAR(held->time(), 0.5f, 1e-4) << held->name();
        EXPECT_FLOAT_EQ(held->effectiveVolume(), 0.25f);
    }
    EXPECT_TRUE(pauseSound->isAudible());
    EXPECT_NEAR(pauseSound->time(), 0.25f, 1e-4);
    EXPECT_FLOAT_EQ(pauseSound->effectiveVolume(), 1.0f);

    AudioListener::pause = false;
    Seconds(0.5);
    for (AudioSource* resumed : {music, chase}) {
        EXPECT_TRUE(resumed->isAudible());
        // 0.5 s before the pause and 0.5 s after it; the 0.25 s in between do not count.
        EXPECT_NEAR(resumed->time(), 1.0f, 1e-4);  // on from where it was held
    }
}

TEST_F(Audio, PauseHoldsASourceUntilUnPause) {
    AudioSource* s = Source("Ambience", song);
    s->Play();
    s->PlayOneShot(step);
    Seconds(0.25);
    s->Pause();
    Seconds(1);
    EXPECT_FALSE(s->isPlaying());
    EXPECT_NEAR(s->time(), 0.25f, 1e-4);
    // The one-shot is held too: a full second has passed, but only 0.25 s of its 0.5 s are used
    // up.
    EXPECT_EQ(s->oneShotsPlaying(), 1u);
    s->UnPause();
    Seconds(0.375);
    EXPECT_TRUE(s->isPlaying());
    EXPECT_NEAR(s->time(), 0.625f, 1e-4);
    EXPECT_EQ(s->oneShotsPlaying(), 0u);
    s->Stop();
    EXPECT_FALSE(s->isPlaying());
}

TEST_F(Audio, EveryCallAndEveryEndIsLoggedInOrder) {
    std::vector<std::string> sunk;
    int sink = AudioLog::AddSink([&](const AudioEvent& e) { sunk.push_back(e.ToString()); });
    AudioSource* s = Source("Music", song);
    s->Play();
    s->Pause();
    s->UnPause();
    s->PlayOneShot(step);
    Seconds(2.5);
    s->Play();
    s->Stop();
    // The sink holds a reference to the local list, so it must be taken out before the test
    // returns.
    AudioLog::RemoveSink(sink);
    // The one-shot also runs out during the 2.5 s, but only the end of the source's own clip gets
    // a line.
    std::vector<std::string> expected{"play Music song",    "pause Music song", "unpause Music song", "oneshot Music step",
                                      "end Music song",     "play Music song",  "stop Music song"};
    EXPECT_EQ(Log(), expected);
    EXPECT_EQ(sunk, expected);
    // Frames count from 0, so the sixteenth tick of 0.125 s, which reaches 2 s, is frame 15.
    EXPECT_EQ(AudioLog::History()[4].frame, 15);  // ran out in the frame that reached 2 s
    EXPECT_DOUBLE_EQ(AudioLog::History()[4].time, 2.0);

    // Creating an engine empties the log, so the history has to be read before this point.
    Engine next;
    EXPECT_TRUE(AudioLog::History().empty());
}

TEST_F(Audio, HidingASourceSilencesItAndShowingItPlaysItOnAwake) {
    AudioSource* s = Source("Radio", song, true);
    // Set after Source has already shown the object once, so the single "play" in the log comes
    // from showing it again. Hiding it before that logs no "stop", since nothing was playing.
    s->playOnAwake = true;
    s->gameObject->SetActive(false);
    s->gameObject->SetActive(true);
    EXPECT_TRUE(s->isPlaying());
    s->gameObject->SetActive(false);
    EXPECT_FALSE(s->isPlaying());
    EXPECT_EQ(Log(), (std::vector<std::string>{"play Radio song", "stop Radio song"}));
}

}  // namespace
