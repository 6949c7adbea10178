/*
 * Checks the components that react when something enters or bumps into a collider: starting,
 * fading or stopping a song, playing a one-shot sound, and muffling filters. The tests move tagged
 * walkers into a volume at position 0 and out to -5, then read the audio log, the source's own
 * state and whether the volume is still active. Most of these components answer to the "Player"
 * tag and BoxTriggerSound to "MusicTrigger", and some switch themselves off after acting, which is
 * what keeps them from firing twice.
 */
#include "AudioCues.h"
#include "engine/physics/CharacterController.h"
#include "engine/present/LowPassFilter.h"
#include "game/audio/BoxTriggerSound.h"
#include "game/audio/CheckMusic.h"
#include "game/audio/MuffleSound.h"
#include "game/audio/MusicTrigger.h"
#include "game/audio/ReduceVolume.h"
#include "game/audio/SoundTrigger.h"

namespace audio_test {

using namespace game;

// CheckMusic finds its song by object name and holds back while it is playing. Once the song stops
// with the player inside, it starts the song and removes itself from the volume.
TEST_F(AudioCues, CheckMusicWaitsForItsSongToStopWhileThePlayerStaysInside) {
    AudioSource* song = Source("Song");
    GameObject* volume = Volume();
    volume->AddComponent<CheckMusic>()->songObjectName = "Song";
    song->Play();
    GameObject* player = Walker("Player");
    Walk(player, 0, 5);
    EXPECT_EQ(Plays("Song"), 1);  // only the test's own start
    ASSERT_NE(volume->GetComponent<CheckMusic>(), nullptr);

    song->Stop();
    Frames(2);
    EXPECT_EQ(Plays("Song"), 2);
    EXPECT_EQ(volume->GetComponent<CheckMusic>(), nullptr);
    // The player is still inside, so a component that was left on the volume would start the song
    // a third time.
    song->Stop();
    Frames(3);
    EXPECT_EQ(Plays("Song"), 2);  // removed, it never starts the song again
}

TEST_F(AudioCues, PlayerVolumesAnswerOnlyToThePlayer) {
    AudioSource* song = Source("Song");
    AudioSource* sting = Source("Sting");
    AudioSource* fading = Source("Fading");
    // One volume carries all four components, so a single walk tests each of them against the same
    // tag.
    GameObject* volume = Volume();
    volume->AddComponent<CheckMusic>()->songObjectName = "Song";
    volume->AddComponent<MusicTrigger>()->audioData = sting;
    volume->AddComponent<ReduceVolume>()->songObjectName = "Fading";
    auto* muffle = volume->AddComponent<MuffleSound>();
    // The song has to be playing at full volume, or a wrongly started fade would leave nothing to
    // see.
    fading->Play();
    // "MusicTrigger" is included because BoxTriggerSound does answer to that tag, while these four
    // must not.
    for (const char* tag : {"Enemy", "MusicTrigger", "Untagged"}) {
        GameObject* walker = Walker(tag);
        Walk(walker, 0, 5);
        EXPECT_FALSE(song->isPlaying()) << tag;
        EXPECT_FALSE(sting->isPlaying()) << tag;
        EXPECT_EQ(fading->volume, 1) << tag;
        EXPECT_FALSE(muffle->isInside) << tag;
        Walk(walker, -5);
    }
    // MusicTrigger and ReduceVolume hide their volume when they act, so an active volume confirms
    // that neither did.
    EXPECT_TRUE(volume->activeSelf());
}

TEST_F(AudioCues, MusicTriggerPlaysOnceAndHidesItsVolume) {
    AudioSource* sting = Source("Sting");
    GameObject* volume = Volume();
    volume->AddComponent<MusicTrigger>()->audioData = sting;
    GameObject* player = Walker("Player");
    Walk(player, 0);
    EXPECT_EQ(Plays("Sting"), 1);
    EXPECT_FALSE(volume->activeSelf());
    // Walking out and in again would be a fresh entry, but the hidden volume no longer reports it.
    Walk(player, -5);
    Walk(player, 0);
    EXPECT_EQ(Plays("Sting"), 1);
}

TEST_F(AudioCues, SoundTriggerPlaysOnEveryBumpOfThePlayerButNotOnATriggerOverlap) {
    GameObject* wall = GameObject::Create("Wall");
    wall->transform->localPosition = {0, 1, 2};
    // The wall is 1 deep around z = 2, so its near face is at 1.5 and a player of radius 0.4 is
    // stopped at about z = 1.1.
    wall->AddComponent<BoxCollider>()->size = {4, 2, 1};
    Source("Bell");
    auto* bell = wall->AddComponent<SoundTrigger>();
    bell->soundObject = GameObject::Find("Bell");
    // Only soundObject is assigned; the component takes audioData from it during this first frame.
    Frames(1);
    ASSERT_NE(bell->audioData.Get(), nullptr);

    GameObject* player = GameObject::Create("Player");
    player->tag = "Player";
    player->transform->localPosition = {0, 0.1f, 0};
    auto* controller = player->AddComponent<CharacterController>();
    controller->height = 1.6f;
    controller->radius = 0.4f;
    controller->center = {0, 0.9f, 0};
    for (int bump = 1; bump <= 2; ++bump) {
        // Ten moves of 0.2 would carry the player to z = 2, so the last several press against the
        // wall. They still count as one bump.
        for (int i = 0; i < 10; ++i) {
            controller->Move({0, 0, 0.2f});
            Frames(1);
        }
        EXPECT_EQ(Plays("Bell"), bump);
        // Stepping back ends the contact, which is what lets the next approach count as a new
        // bump.
        controller->Move({0, 0, -1});
        Frames(2);
    }

    // As a trigger the same wall no longer blocks, and the walker standing inside it must not ring
    // the bell.
    wall->GetComponent<BoxCollider>()->isTrigger = true;
    Walk(Walker("Player"), 2);
    EXPECT_EQ(Plays("Bell"), 2);
}

TEST_F(AudioCues, BoxTriggerSoundPlaysForEachMusicTriggerProp) {
    AudioSource* thud = Source("Thud");
    GameObject* volume = Volume();
    volume->AddComponent<BoxTriggerSound>()->soundToPlay = thud;
    Walk(Walker("Player"), 0);
    EXPECT_EQ(Plays("Thud"), 0);
    GameObject* prop = Walker("MusicTrigger");
    Walk(prop, 0);
    // Leaving and entering again gives the second play: this volume stays active and has no
    // once-only limit.
    Walk(prop, -5);
    Walk(prop, 0);
    EXPECT_EQ(Plays("Thud"), 2);
    EXPECT_TRUE(volume->activeSelf());
}

struct FadeCase {
    const char* name;
    float startVolume;
    float secondsToFadeOut;
    bool paused;
    int framesToSilence;  // after the frame in which the player walks in
};

class ReduceVolumeFade : public AudioCues, public ::testing::WithParamInterface<FadeCase> {};

TEST_P(ReduceVolumeFade, LowersTheSongInRealTimeThenStopsItAndHidesTheVolume) {
    const FadeCase& c = GetParam();
    AudioSource* song = Source("Song");
    song->volume = c.startVolume;
    song->Play();
    GameObject* volume = Volume();
    auto* reduce = volume->AddComponent<ReduceVolume>();
    reduce->songObjectName = "Song";
    reduce->secondsToFadeOut = c.secondsToFadeOut;
    // No physics step runs while paused, so the player walks in on the frame before the pause.
    Walk(Walker("Player"), 0, 1);
    if (c.paused) Time::timeScale = 0;
    int frames = 0;
    // The limit of 500 frames ends the loop if the song never stops; the frame count check below
    // then fails.
    for (float last = song->volume; song->isPlaying() && frames < 500; ++frames) {
        ASSERT_LE(song->volume, last) << c.name;
        last = song->volume;
        Frames(1);
    }
    // One frame of slack covers rounding in the repeated subtraction.
    EXPECT_NEAR(frames, c.framesToSilence, 1) << c.name;
    EXPECT_EQ(song->volume, 0) << c.name;
    EXPECT_EQ(Count(AudioEventKind::Stop, "Song"), 1) << c.name;
    EXPECT_FALSE(volume->activeSelf()) << c.name;
    // The time scale is static, so it is put back to keep the pause from outliving this case.
    Time::timeScale = 1;
}

// 0.02 s frames: a full song over 1 s loses 0.02 a frame and is stopped on the 51st frame.
INSTANTIATE_TEST_SUITE_P(Cases, ReduceVolumeFade,
                         ::testing::Values(FadeCase{"full", 1, 1, false, 50},
                                           FadeCase{"paused", 1, 1, true, 50},
                                           FadeCase{"half_over_two_seconds", 0.5f, 2, false, 49},
                                           FadeCase{"already_quiet", 0.01f, 1, false, 0},
                                           FadeCase{"no_fade_time", 1, 0, false, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(AudioCues, MuffleSoundClosesTheFiltersWhileThePlayerIsInside) {
    auto* near = GameObject::Create("Radio")->AddComponent<LowPassFilter>();
    auto* far = GameObject::Create("Surf")->AddComponent<LowPassFilter>();
    auto* muffle = Volume()->AddComponent<MuffleSound>();
    // The null between the two filters must not keep the second one from being reached.
    muffle->m_Filter = {near, nullptr, far};
    Frames(1);
    // The filters are set open at the start, before anyone has entered.
    EXPECT_EQ(near->cutoffFrequency, MuffleSound::openCutoff);
    EXPECT_EQ(far->cutoffFrequency, MuffleSound::openCutoff);

    GameObject* player = Walker("Player");
    Walk(player, 0);
    EXPECT_TRUE(muffle->isInside);
    EXPECT_EQ(near->cutoffFrequency, MuffleSound::muffledCutoff);
    EXPECT_EQ(far->cutoffFrequency, MuffleSound::muffledCutoff);
    Walk(player, -5);
    EXPECT_FALSE(muffle->isInside);
    EXPECT_EQ(near->cutoffFrequency, MuffleSound::openCutoff);
    EXPECT_EQ(far->cutoffFrequency, MuffleSound::openCutoff);
}

}  // namespace audio_test
