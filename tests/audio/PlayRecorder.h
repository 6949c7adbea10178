#pragma once
// Runs `play` on a small content folder of the test's own (a scene, clip recipes, a script) with
// OpenAL Soft writing its mix to a WAV file instead of a sound card, and reads the recording.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "audio/Recording.h"
#include "support/Shell.h"

namespace audio_test {

// Clips every test can use: steady noise and tones (they loop cleanly), a short steady burst for
// one-shots, and a tone made as music so the music volume reaches it.
inline const char* kTestRecipes = R"({"clips": {
  "test_noise": {"length": 2, "layers": [{"wave": "white", "gain": 0.3}]},
  "test_tone": {"length": 2, "layers": [{"wave": "sine", "freq": 440, "gain": 0.3}]},
  "test_song": {"length": 2, "music": true, "layers": [{"wave": "sine", "freq": 330, "gain": 0.3}]},
  "test_blip": {"length": 0.2, "layers": [{"wave": "white", "gain": 0.3}]}
}})";

// A camera at the origin looking down +Z, with the listener on it.
inline const char* kEar = R"({"id": 1, "name": "Main Camera", "tag": "MainCamera",
   "components": [{"type": "Camera"}, {"type": "AudioListener"}]})";

struct Played {
    int code = -1;
    std::string output;
    Recording recording;
};

class PlayRecorder {
public:
    PlayRecorder() {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        dir_ = std::filesystem::temp_directory_path() /
               ("audio_test_" + std::string(info->name()) + "_" + std::to_string(getpid()));
        std::filesystem::remove_all(dir_);
        std::filesystem::create_directories(dir_ / "scenes");
        std::filesystem::create_directories(dir_ / "audio");
        std::filesystem::create_directories(dir_ / "prefabs");
        Write("audio/test.json", kTestRecipes);
        Write("build.json", R"({"scenes": [{"name": "s", "file": "scenes/s.json"}]})");
        // A short period, so "within one buffer" is a tight bound.
        Write("alsoft.conf", "[general]\ndrivers=wave\nperiod_size=512\nperiods=2\nfrequency=44100\n[wave]\nfile=" +
                                 (dir_ / "mix.wav").string() + "\n");
    }
    ~PlayRecorder() {
        if (!::testing::Test::HasFailure()) std::filesystem::remove_all(dir_);
    }

    // The scene's objects, as JSON object texts joined by commas.
    void Scene(const std::string& objects) { Write("scenes/s.json", "{\"objects\": [" + objects + "]}"); }
    // A file of the game's own content (recipes, prefabs), so a test hears what the game plays.
    void FromGame(const std::string& path) {
        std::filesystem::copy_file(std::filesystem::path(GAME_CONTENT) / path, dir_ / path,
                                   std::filesystem::copy_options::overwrite_existing);
    }

    Played Run(const std::string& script) {
        Write("s.script", script);
        std::string command = "cd " + dir_.string() + " && env ALSOFT_DRIVERS=wave ALSOFT_CONF=" + (dir_ / "alsoft.conf").string() +
                              " SDL_VIDEODRIVER=offscreen XDG_DATA_HOME=" + dir_.string() +
                              " ASAN_OPTIONS=detect_leaks=0 " PLAY_BINARY " --content " + dir_.string() +
                              " --script " + (dir_ / "s.script").string() + " --realtime --windowed 160x90 2>&1";
        Played p;
        testing_support::Shelled ran = testing_support::Shell(command);
        p.output = ran.output;
        p.code = ran.code;
        std::string error;
        p.recording = Recording::Read((dir_ / "mix.wav").string(), error);
        EXPECT_EQ(error, "") << p.output;
        EXPECT_EQ(p.code, 0) << p.output;
        return p;
    }

private:
    void Write(const std::string& path, const std::string& text) { std::ofstream(dir_ / path) << text; }
    std::filesystem::path dir_;
};

}  // namespace audio_test
