// The whole game at a glance: every built scene of the build list drawn through the offscreen
// driver at a few moments after it opens, each picture written to contact_sheet/ in the build
// tree, with one sheet per moment and one of everything (scenes in build order, a row per scene
// on the full sheet; index.txt lists them). A scene that fails to open, or that has a camera or a
// canvas and still draws one flat colour at every moment, fails the test.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>

#include "Picture.h"
#include "apps/play/Frontend.h"
#include "engine/runtime/Engine.h"
#include "TempPath.h"
#include "apps/play/PngWriter.h"
#include "apps/play/WorldView.h"
#include "engine/data/BuildListFile.h"
#include "engine/data/JsonSceneSource.h"

namespace play_test {
namespace {

using namespace engine;

constexpr int kW = 640, kH = 360, kThumbW = kW / 2, kThumbH = kH / 2, kColumns = 6;
constexpr int kMoments[] = {2, 60, 180};  // frames of 1/60 s after the scene opens

struct Sheet {
    int width = 0, height = 0;
    std::vector<uint8_t> rgb;
    Sheet(int w, int h) : width(w), height(h), rgb(static_cast<size_t>(w) * h * 3, 24) {}
    // A picture halved (each thumbnail pixel the mean of four) with its top left at x, y.
    void Paste(const Picture& p, int x, int y) {
        for (int j = 0; j < kThumbH; ++j)
            for (int i = 0; i < kThumbW; ++i)
                for (int c = 0; c < 3; ++c) {
                    int sum = 0;
                    for (int dy = 0; dy < 2; ++dy)
                        for (int dx = 0; dx < 2; ++dx)
                            sum += p.rgb[(static_cast<size_t>(2 * j + dy) * kW + 2 * i + dx) * 3 + c];
                    rgb[(static_cast<size_t>(y + j) * width + x + i) * 3 + c] = static_cast<uint8_t>(sum / 4);
                }
    }
};

// Each scene as `play --start NAME` opens it: a fresh engine and window, an empty data folder.
struct SceneRun {
    std::unique_ptr<Engine> engine = std::make_unique<Engine>();
    std::unique_ptr<play::Frontend> frontend;
    Picture picture;
    bool Open(const std::string& scene, std::string& error) {
        engine->buildList = BuildListFile::Read(GAME_CONTENT);
        engine->SetSceneSource(std::make_unique<JsonSceneSource>(GAME_CONTENT));
        play::FrontendConfig config;
        config.window.width = kW;
        config.window.height = kH;
        frontend = play::Frontend::Open(*engine, config, error);
        return frontend && engine->LoadFirstScene(engine->buildList.IndexOf(scene), &error);
    }
    ~SceneRun() {
        frontend.reset();  // the window before the engine it reads
        engine.reset();
    }
    Rgb At(int x, int y) const { return picture.At(x, y); }
};

TEST(ContactSheet, EveryBuiltSceneAtAFewMoments) {
    auto data = TempPath("play_contact_sheet");
    std::filesystem::create_directories(data);
    setenv("XDG_DATA_HOME", data.c_str(), 1);
    const std::filesystem::path out = "contact_sheet";
    std::filesystem::create_directories(out);

    std::vector<std::string> scenes;
    for (const auto& s : BuildListFile::Read(GAME_CONTENT).scenes)
        if (!s.file.empty() && std::filesystem::exists(std::filesystem::path(GAME_CONTENT) / s.file)) scenes.push_back(s.name);
    ASSERT_GT(scenes.size(), 30u);
    const int moments = static_cast<int>(std::size(kMoments));
    const int rows = (static_cast<int>(scenes.size()) + kColumns - 1) / kColumns;
    std::vector<Sheet> byMoment(moments, Sheet(kColumns * kThumbW, rows * kThumbH));
    Sheet all(moments * kThumbW, static_cast<int>(scenes.size()) * kThumbH);
    std::ofstream index(out / "index.txt");

    for (size_t k = 0; k < scenes.size(); ++k) {
        const std::string& name = scenes[k];
        SCOPED_TRACE(name);
        index << k << " " << name << "\n";
        std::string error;
        SceneRun run;
        ASSERT_TRUE(run.Open(name, error)) << error;
        int frame = 0, flat = 0;
        for (int m = 0; m < moments; ++m) {
            // The game's own frames up to the moment; only the last one is drawn.
            for (; frame < kMoments[m] - 1; ++frame) run.engine->Tick(1.0 / 60);
            run.frontend->Frame(1.0 / 60);
            run.picture = {kW, kH, run.frontend->ReadPixels()};
            run.frontend->Show();
            ++frame;
            const Picture& picture = run.picture;
            auto At = [&](int x, int y) { return picture.At(x, y); };
            std::set<std::tuple<int, int, int>> colours;
            for (int y = 0; y < kH && colours.size() < 2; y += 9)
                for (int x = 0; x < kW; x += 9) colours.insert({At(x, y).r, At(x, y).g, At(x, y).b});
            // A scene with neither a camera nor a canvas (the menu check) is rightly one colour.
            bool shows = !run.frontend->ui().elements().empty() || play::WorldView::Gather(*run.engine, {kW, kH}).hasCamera;
            flat += shows && colours.size() < 2;
            ASSERT_TRUE(play::PngWriter::Write((out / (name + "_" + std::to_string(kMoments[m]) + ".png")).string(), kW, kH,
                                               picture.rgb, error))
                << error;
            int column = static_cast<int>(k) % kColumns, row = static_cast<int>(k) / kColumns;
            byMoment[static_cast<size_t>(m)].Paste(picture, column * kThumbW, row * kThumbH);
            all.Paste(picture, m * kThumbW, static_cast<int>(k) * kThumbH);
        }
        // A black frame while a scene fades in is fine; one that never shows anything is not.
        EXPECT_LT(flat, moments) << "one flat colour at every moment";
    }
    std::string error;
    for (int m = 0; m < moments; ++m) {
        const Sheet& s = byMoment[static_cast<size_t>(m)];
        EXPECT_TRUE(play::PngWriter::Write((out / ("sheet_" + std::to_string(kMoments[m]) + ".png")).string(), s.width,
                                           s.height, s.rgb, error))
            << error;
    }
    EXPECT_TRUE(play::PngWriter::Write((out / "contact_sheet.png").string(), all.width, all.height, all.rgb, error)) << error;
}

}  // namespace
}  // namespace play_test
