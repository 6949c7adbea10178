// What a player hears from `play`: the mix recorded at the sound device and measured.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <numeric>

#include "audio/PlayRecorder.h"

namespace audio_test {
namespace {

// A source object of the test scene: a name, a place and AudioSource fields.
std::string Source(int id, const std::string& name, const std::string& position, const std::string& fields,
                   const std::string& more = "") {
    return R"({"id": )" + std::to_string(id) + R"(, "name": ")" + name + R"(", "transform": {"position": )" + position +
           R"(}, "components": [{"type": "AudioSource", "fields": {)" + fields + "}}" + more + "]}";
}
std::string Clip(const std::string& name) { return R"("clip": {"name": ")" + name + R"(", "length": 1})"; }

// Octave bands from 125 Hz up, each as its share of the sound's energy, in dB.
std::vector<double> OctaveProfile(const Recording& r, const Recording::Span& s) {
    std::vector<double> bands;
    double total = r.BandEnergy(s.begin, s.length(), 20, 22000);
    for (double lo = 125; lo < 16000; lo *= 2) bands.push_back(10 * std::log10(r.BandEnergy(s.begin, s.length(), lo, lo * 2) / total + 1e-12));
    return bands;
}
double ProfileDistance(const std::vector<double>& a, const std::vector<double>& b) {
    double sum = 0;
    for (size_t i = 0; i < a.size(); ++i) sum += (a[i] - b[i]) * (a[i] - b[i]);
    return std::sqrt(sum / static_cast<double>(a.size()));
}

// The player's rig on a beach that runs into the sea: the clips its footsteps played, in order.
struct Walk {
    Played played;
    std::vector<Recording::Span> steps;
    std::vector<std::string> clips;
};
Walk WalkAcross(PlayRecorder& play, const std::string& rigFields, const std::string& surfaces, double seconds) {
    play.FromGame("prefabs/player_rig.json");
    play.FromGame("audio/footsteps.json");
    play.Scene(R"({"id": 1, "name": "GameManager", "components": [{"type": "GameManager", "fields": {"musicVol": 1, "sfxVol": 1}}]},
      {"id": 2, "name": "Ground", "transform": {"position": [0, -0.5, 0], "scale": [200, 1, 200]}, "components": [{"type": "BoxCollider"}]},
      {"id": 3, "prefab": "player_rig", "name": "Rig", "transform": {"position": [0, 0.1, 0]},
       "overrides": {"1": {"fields": {"FirstPersonController": {)" + rigFields + "}}}}}" + surfaces);
    Walk w;
    w.played = play.Run("wait 1s\naxis touch:Vertical 1\nwait " + std::to_string(seconds) + "s\naxis touch:Vertical 0\nwait 0.6s\n");
    w.steps = w.played.recording.Sounding(0.003);
    // The landing on the ground is played, the steps are one-shots: both start a sound.
    const std::string object = R"(","object":"Rig","clip":")";
    for (size_t at = w.played.output.find(object); at != std::string::npos; at = w.played.output.find(object, at + 1)) {
        size_t from = at + object.size();
        bool starts = w.played.output.compare(at - 4, 4, "play") == 0 || w.played.output.compare(at - 7, 7, "oneshot") == 0;
        if (starts) w.clips.push_back(w.played.output.substr(from, w.played.output.find('"', from) - from));
    }
    return w;
}

// Walking off the sand into the water: the steps on sand sound alike, the steps in water sound
// different from them (their energy sits elsewhere across the octaves).
TEST(AudioOutput, FootstepsOnSandAndInWaterDifferInSpectrum) {
    PlayRecorder play;
    Walk w = WalkAcross(play, "", R"(,
      {"id": 4, "name": "Beach", "transform": {"position": [0, 1, 4]}, "components": [
        {"type": "BoxCollider", "fields": {"isTrigger": true, "size": [20, 2, 16]}}, {"type": "SandTrigger", "fields": {"fpc": {"ref": "3/1"}}}]},
      {"id": 5, "name": "Sea", "transform": {"position": [0, 1, 32]}, "components": [
        {"type": "BoxCollider", "fields": {"isTrigger": true, "size": [20, 2, 40]}}, {"type": "WaterTrigger", "fields": {"fpc": {"ref": "3/1"}}}]})",
                        7);
    ASSERT_EQ(w.steps.size(), w.clips.size()) << "one sound per step\n" << w.played.output;
    std::vector<std::vector<double>> sand, water;
    for (size_t i = 0; i < w.steps.size(); ++i) {
        auto profile = OctaveProfile(w.played.recording, w.steps[i]);
        if (w.clips[i].rfind("sand_step", 0) == 0) sand.push_back(profile);
        if (w.clips[i].rfind("water_step", 0) == 0) water.push_back(profile);
    }
    ASSERT_GE(sand.size(), 3u) << w.played.output;
    ASSERT_GE(water.size(), 3u) << w.played.output;
    // The mean distance of a profile from a group's, leaving out the one at `skip`.
    auto mean = [](const std::vector<std::vector<double>>& group, const std::vector<double>& p, size_t skip) {
        double sum = 0;
        for (size_t i = 0; i < group.size(); ++i)
            if (i != skip) sum += ProfileDistance(group[i], p);
        return sum / static_cast<double>(group.size() - (skip < group.size() ? 1 : 0));
    };
    for (size_t i = 0; i < sand.size(); ++i) {
        double alike = mean(sand, sand[i], i), apart = mean(water, sand[i], water.size());
        EXPECT_GT(apart, 4.0) << "sand step " << i << " against the water steps, dB across octaves";
        EXPECT_GT(apart, 2 * alike) << "sand step " << i << ": " << alike << " dB from the other sand steps, " << apart
                                    << " from the water steps";
    }
}

// Pausing the listener through the pause menu's button silences the level within one mixing
// period of the device and un-pausing brings it back as it was; the source that ignores the
// listener's pause (on the right) plays on throughout.
TEST(AudioOutput, ListenerPauseSilencesWithinOneBufferAndUnpauseRestores) {
    PlayRecorder play;
    play.Scene(std::string(kEar) + R"(,
      {"id": 2, "name": "EventSystem", "components": [{"type": "EventSystem"}]},
      {"id": 3, "name": "Pauser", "components": [{"type": "PauseGame"}]},
      {"id": 10, "name": "Canvas", "components": [
        {"type": "Canvas", "fields": {"referenceResolution": [1280, 720]}},
        {"type": "UIRect", "fields": {"anchorMin": [0, 0], "anchorMax": [1, 1], "size": [0, 0]}}]},
      {"id": 11, "name": "PauseButton", "parent": 10, "components": [
        {"type": "UIRect", "fields": {"size": [300, 100]}}, {"type": "Image"},
        {"type": "Button", "fields": {"onClick": [{"target": 3, "component": "PauseGame", "method": "Update1"}]}}]},
      )" + Source(4, "Level", "[-1, 0, 0]", Clip("test_noise") + R"(, "loop": true, "spatialBlend": 1)") + ", " +
               Source(5, "Menu", "[1, 0, 0]", Clip("test_tone") + R"(, "loop": true, "spatialBlend": 1, "ignoreListenerPause": true)"));
    Played p = play.Run("wait 1s\nclick PauseButton\nwait 1s\nclick PauseButton\nwait 1s\n");
    const Recording& r = p.recording;
    const size_t w = 128;
    auto left = r.Levels(w, 0), right = r.Levels(w, 1);
    auto spans = r.Sounding(0.01, 0);
    ASSERT_EQ(spans.size(), 2u) << "the level's noise before and after the pause\n" << p.output;
    double before = r.Rms(spans[0].begin + r.rate / 4, spans[0].end - r.rate / 10, 0);
    double after = r.Rms(spans[1].begin + r.rate / 10, spans[1].end - r.rate / 10, 0);
    EXPECT_NEAR(Decibels(after / before), 0, 0.5) << "un-pause restores the level";
    // From the last window near full level to the first silent one: at most one period of 512.
    size_t lastLoud = 0, firstQuiet = 0;
    for (size_t i = (spans[0].begin + r.rate / 4) / w; i < left.size(); ++i) {
        if (left[i] > 0.5 * before) lastLoud = i;
        if (left[i] < 1e-4) {
            firstQuiet = i;
            break;
        }
    }
    ASSERT_GT(firstQuiet, lastLoud);
    std::string around;
    for (size_t i = lastLoud - 2; i <= firstQuiet + 1; ++i) around += " " + std::to_string(left[i]);
    EXPECT_LE((firstQuiet - lastLoud - 1) * w, 512u) << "samples from full to silent:" << around;
    double paused = r.Rms(spans[0].end + r.rate / 20, spans[1].begin - r.rate / 20, 0);
    EXPECT_LT(paused, 1e-4) << "silent while paused";
    EXPECT_GT(spans[1].begin - spans[0].end, static_cast<size_t>(r.rate) / 2) << "the pause lasted its second";
    double menuPlaying = r.Rms(spans[0].begin + r.rate / 4, spans[0].end, 1);
    double menuPaused = r.Rms(spans[0].end + r.rate / 20, spans[1].begin - r.rate / 20, 1);
    EXPECT_NEAR(Decibels(menuPaused / menuPlaying), 0, 0.5) << "the source that ignores the pause";
}

// The options' music slider at 0.5 lowers the music by 6 dB; the effects on the other side
// stay as they were.
TEST(AudioOutput, MusicVolumeAtHalfLowersTheMusicBySixDecibels) {
    PlayRecorder play;
    play.Scene(std::string(kEar) + R"(,
      {"id": 2, "name": "GameManager", "components": [{"type": "GameManager", "fields": {"musicVol": 1, "sfxVol": 1}}]},
      {"id": 3, "name": "Options", "components": [{"type": "OptionsMenu", "fields": {"musicSlider": {"ref": 4}}}]},
      {"id": 4, "name": "MusicSlider", "components": [{"type": "Slider", "fields": {"value": 1,
        "onValueChanged": [{"target": 3, "component": "OptionsMenu", "method": "SetVolume", "passValue": true}]}}]},
      )" + Source(5, "Song", "[-1, 0, 0]", Clip("test_song") + R"(, "loop": true, "spatialBlend": 1)") + ", " +
               Source(6, "Noise", "[1, 0, 0]", Clip("test_noise") + R"(, "loop": true, "spatialBlend": 1)"));
    Played p = play.Run("wait 1.2s\ncall MusicSlider Slider.SetValue 0.5\nwait 1.2s\nexpect GameManager GameManager.musicVol == 0.5\n");
    const Recording& r = p.recording;
    auto spans = r.Sounding(0.01, 0);
    ASSERT_FALSE(spans.empty()) << p.output;
    // The slider moves 1.2 s into the script; the level is measured on either side of the step.
    auto levels = r.Levels(r.rate / 20, 0);
    size_t begin = spans[0].begin / (r.rate / 20) + 4, step = 0;
    for (size_t i = begin + 1; i < levels.size(); ++i)
        if (levels[i] < levels[begin] * 0.75) {
            step = i;
            break;
        }
    ASSERT_GT(step, begin + 4) << "the music never got quieter\n" << p.output;
    double full = r.Rms(begin * (r.rate / 20), (step - 2) * (r.rate / 20), 0);
    double half = r.Rms((step + 2) * (r.rate / 20), (step + 14) * (r.rate / 20), 0);
    EXPECT_NEAR(Decibels(half / full), -6.02, 0.5);
    double effectsBefore = r.Rms(begin * (r.rate / 20), (step - 2) * (r.rate / 20), 1);
    double effectsAfter = r.Rms((step + 2) * (r.rate / 20), (step + 14) * (r.rate / 20), 1);
    EXPECT_NEAR(Decibels(effectsAfter / effectsBefore), 0, 0.5);
}

// The same noise, open and then through a low-pass filter at 1000 Hz on its object: the highs
// fall away, the lows stay.
TEST(AudioOutput, LowPassCutsTheEnergyAboveItsCutoff) {
    PlayRecorder play;
    play.Scene(std::string(kEar) + ", " + Source(2, "Open", "[0, 0, 1]", Clip("test_noise") + R"(, "playOnAwake": false)") + ", " +
               Source(3, "Muffled", "[0, 0, 1]", Clip("test_noise") + R"(, "playOnAwake": false)",
                      R"(, {"type": "LowPassFilter", "fields": {"cutoffFrequency": 1000}})"));
    Played p = play.Run("wait 0.3s\ncall Open AudioSource.Play\nwait 1s\ncall Open AudioSource.Stop\nwait 0.3s\n"
                        "call Muffled AudioSource.Play\nwait 1s\n");
    const Recording& r = p.recording;
    auto spans = r.Sounding(0.001);
    ASSERT_EQ(spans.size(), 2u) << p.output;
    auto band = [&](const Recording::Span& s, double lo, double hi) {
        return r.BandEnergy(s.begin + r.rate / 10, r.rate / 2, lo, hi);
    };
    double highCut = 10 * std::log10(band(spans[1], 1000, 20000) / band(spans[0], 1000, 20000));
    double lowKept = 10 * std::log10(band(spans[1], 50, 500) / band(spans[0], 50, 500));
    EXPECT_LT(highCut, -10) << "dB above the cutoff";
    EXPECT_GT(lowKept, -3) << "dB well below it";
}

// A placed source to the listener's left is louder in the left channel; turn the listener
// round and it is louder in the right.
TEST(AudioOutput, ASourceOnTheLeftIsLouderInTheLeftChannel) {
    struct Case {
        const char* camera;
        bool leftLouder;
    } cases[] = {{"[0, 0, 0]", true}, {"[0, 180, 0]", false}};
    for (const Case& c : cases) {
        PlayRecorder play;
        play.Scene(R"({"id": 1, "name": "Main Camera", "tag": "MainCamera", "transform": {"rotation": )" + std::string(c.camera) +
                   R"(}, "components": [{"type": "Camera"}, {"type": "AudioListener"}]}, )" +
                   Source(2, "Voice", "[-3, 0, 2]", Clip("test_noise") + R"(, "loop": true, "spatialBlend": 1)"));
        Played p = play.Run("wait 1s\n");
        double left = p.recording.Rms(p.recording.rate / 2, p.recording.size(), 0);
        double right = p.recording.Rms(p.recording.rate / 2, p.recording.size(), 1);
        double louder = Decibels(c.leftLouder ? left / right : right / left);
        EXPECT_GT(louder, 6) << c.camera << ": left " << left << ", right " << right;
    }
}

// A source heard everywhere (spatialBlend 0) is as loud 300 m away as 1 m away; the same source
// placed in the world (spatialBlend 1) falls away with the distance.
TEST(AudioOutput, ATwoDimensionalSourceIsAsLoudFarAsNear) {
    PlayRecorder play;
    play.Scene(std::string(kEar) + ", " + Source(2, "Near", "[0, 0, 1]", Clip("test_noise") + R"(, "playOnAwake": false)") + ", " +
               Source(3, "Far", "[0, 0, 300]", Clip("test_noise") + R"(, "playOnAwake": false)") + ", " +
               Source(4, "FarPlaced", "[0, 0, 30]", Clip("test_noise") + R"(, "playOnAwake": false, "spatialBlend": 1, "minDistance": 3)"));
    Played p = play.Run("wait 0.3s\ncall Near AudioSource.Play\nwait 0.7s\ncall Near AudioSource.Stop\nwait 0.3s\n"
                        "call Far AudioSource.Play\nwait 0.7s\ncall Far AudioSource.Stop\nwait 0.3s\n"
                        "call FarPlaced AudioSource.Play\nwait 0.7s\n");
    const Recording& r = p.recording;
    auto spans = r.Sounding(1e-4);
    ASSERT_EQ(spans.size(), 3u) << p.output;
    auto level = [&](const Recording::Span& s) { return r.Rms(s.begin + r.rate / 20, s.end - r.rate / 20); };
    EXPECT_NEAR(Decibels(level(spans[1]) / level(spans[0])), 0, 0.5) << "far against near, heard everywhere";
    EXPECT_NEAR(Decibels(level(spans[2]) / level(spans[0])), Decibels(3.0 / 30), 1.5) << "placed 30 m away, full within 3 m";
}

// The player's footsteps are one-shots of the step clip: each sounds for as long as the clip.
TEST(AudioOutput, AOneShotLastsAsLongAsItsClip) {
    PlayRecorder play;
    Walk w = WalkAcross(play, R"("onSand": true, "m_FootstepSounds": [{"name": "test_blip", "length": 5}])", "", 3);
    ASSERT_EQ(w.steps.size(), w.clips.size()) << w.played.output;
    int blips = 0;
    for (size_t i = 0; i < w.steps.size(); ++i) {
        if (w.clips[i] != "test_blip") continue;
        ++blips;
        EXPECT_NEAR(static_cast<double>(w.steps[i].length()) / w.played.recording.rate, 0.2, 0.015) << "step " << i;
    }
    EXPECT_GE(blips, 3) << w.played.output;
}

}  // namespace
}  // namespace audio_test
