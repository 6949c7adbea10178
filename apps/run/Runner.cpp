/*
 * Turns a command line into one headless session and its exit status. Main checks the options and
 * the script before it touches any state, then opens the data folder, registers the host and the
 * sinks, and lets RunEngine open the start scene. A ScriptRunner drives that engine: the script
 * first, the remaining frames next, the requested dumps last. The order of declarations in Main
 * matters, because the guards and the engine are torn down in reverse.
 */
#include "Runner.h"

#include <cmath>
#include <filesystem>
#include <optional>

#include "DataFolder.h"
#include "EventWriter.h"
#include "ObjectFinder.h"
#include "RunOptions.h"
#include "ScriptParser.h"
#include "ScriptHost.h"
#include "ScriptRunner.h"
#include "StartScene.h"
#include "engine/core/Log.h"
#include "engine/present/AudioLog.h"
#include "engine/core/Random.h"
#include "engine/data/BuildListFile.h"
#include "engine/data/JsonSceneSource.h"
#include "engine/data/SceneError.h"
#include "engine/store/SettingsStore.h"
#include "engine/runtime/Engine.h"
#include "engine/runtime/HostActivity.h"
#include "engine/runtime/Time.h"

namespace runner {

using namespace engine;

namespace {

constexpr int kExpectationFailed = 1;
constexpr int kUsageOrContent = 2;

// Each --dump OBJECT[:Component] becomes a dump command run after the last frame.
std::vector<ScriptCommand> DumpCommands(const std::vector<std::string>& requests) {
    std::vector<ScriptCommand> dumps;
    for (const std::string& request : requests) {
        ScriptCommand c;
        c.kind = ScriptCommand::Kind::Dump;
        c.text = "--dump " + request;
        const size_t colon = request.rfind(':');
        // The last colon splits, so "Door:Lock" gives object "Door" and component "Lock". Without
        // a colon rfind returns npos, and substr(0, npos) keeps the whole request as the object.
        c.object = request.substr(0, colon);
        if (colon != std::string::npos) c.component = request.substr(colon + 1);
        dumps.push_back(std::move(c));
    }
    return dumps;
}

void List(Engine& engine, EventWriter& out) {
    engine.ForEachObject([&](GameObject& o) {
        nlohmann::ordered_json types = nlohmann::ordered_json::array();
        for (const auto& c : o.components()) types.push_back(c->Type().name);
        out.Plain({{"path", ObjectFinder::PathOf(o)},
                   {"active", o.activeSelf()},
                   {"tag", o.tag},
                   {"layer", o.layer},
                   {"components", std::move(types)}});
    });
}

// The engine of a run, set up from the options. A restart builds it again in the same storage,
// so everything holding the engine holds the new one.
class RunEngine {
public:
    RunEngine(const RunOptions& options, EventWriter& writer) : options_(options), writer_(writer) {}

    Engine& engine() { return *engine_; }
    const std::vector<std::string>& refusals() const { return refusals_; }

    // False with why (a content error) when the scene cannot be opened.
    bool Start(const std::string& scene, std::string& why) {
        engine_.reset();
        engine_.emplace();
        Engine& engine = *engine_;
        // Seeding at every start gives a restart the same seed as the first run.
        Random::InitState(options_.seed);
        if (options_.loadFrames >= 0) engine.minLoadFrames = options_.loadFrames;
        try {
            engine.buildList = BuildListFile::Read(options_.content);
        } catch (const SceneError& e) {
            why = e.what();
            return false;
        }
        auto source = std::make_unique<JsonSceneSource>(options_.content);
        source->onRefused = [this](const std::string& message) { refusals_.push_back(message); };
        // The source holds these as soon as it is constructed, before the callback above could be
        // set, so they are copied here. The list is not cleared by a restart.
        refusals_.insert(refusals_.end(), source->recipeRefusals().begin(), source->recipeRefusals().end());
        engine.SetSceneSource(std::move(source));
        const int index = StartScene::Resolve(engine.buildList, scene, why);
        if (index < 0) {
            why = "run: --start " + scene + ": " + why;
            return false;
        }
        // The listener sits on the new engine, so each start adds it again, and it must be in
        // place before Open for the first scene to be reported.
        if (!options_.list) engine.AddSceneLoadedListener([this](Scene& s) { writer_.Scene(s); });
        return StartScene::Open(engine, index, why);
    }

private:
    const RunOptions& options_;
    EventWriter& writer_;
    std::vector<std::string> refusals_;
    // Empty until Start, so engine() may be called only after that. Declared after refusals_, it
    // is destroyed first, and the source's callback cannot outlive the list it appends to.
    std::optional<Engine> engine_;
};

}  // namespace

int Runner::Main(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    RunOptions options;
    std::vector<ScriptCommand> script;
    try {
        options = RunOptions::Parse(args);
        if (options.help) {
            out << RunOptions::Usage() << RunOptions::Help();
            return 0;
        }
        if (!options.script.empty()) script = ScriptParser::ParseFile(options.script);
    } catch (const std::invalid_argument& e) {
        err << "run: " << e.what() << "\n" << RunOptions::Usage();
        return kUsageOrContent;
    } catch (const ScriptError& e) {
        err << e.what() << "\n";
        return kUsageOrContent;
    }

    // The data folder becomes the working directory: the content folder is named from here first.
    std::error_code ec;
    options.content = std::filesystem::absolute(options.content, ec).string();
    DataFolder data;
    std::string dataWhy;
    if (!data.Open(options.data, dataWhy)) {
        err << "run: " << dataWhy << "\n";
        return kUsageOrContent;
    }
    for (const auto& [key, value] : options.store) SettingsStore::SetInt(key, value);

    EventWriter writer(out, options.quiet);
    ScriptHost* host = nullptr;
    if (options.recordHost) {
        auto recording = std::make_unique<ScriptHost>([&](const std::string& request) { writer.Host(request); });
        host = recording.get();
        HostActivity::Install(std::move(recording));
    }
    // Uninstalls the host on every return path. Declared before the engine, it runs after the
    // engine is gone but while the writer the host prints to still exists.
    struct HostGuard {
        bool installed;
        ~HostGuard() {
            if (installed) HostActivity::Install(nullptr);
        }
    } hostGuard{host != nullptr};

    RunEngine run(options, writer);
    Debug::ClearHistory();
    int sink = -1, audioSink = -1;
    if (!options.list) {
        sink = Debug::AddSink([&](const LogLine& line) { writer.Log(line); });
        audioSink = AudioLog::AddSink([&](const AudioEvent& e) {
            writer.Audio({{"kind", AudioEventName(e.kind)}, {"object", e.object}, {"clip", e.clip}});
        });
    }
    // -1 marks a sink that was not registered, as with --list. The sinks go before the writer they
    // refer to is destroyed.
    struct SinkGuard {
        int log, audio;
        ~SinkGuard() {
            if (log >= 0) Debug::RemoveSink(log);
            if (audio >= 0) AudioLog::RemoveSink(audio);
        }
    } guard{sink, audioSink};

    std::string why;
    if (!run.Start(options.start, why)) {
        err << why << "\n";
        return kUsageOrContent;
    }
    ScriptRunner player(run.engine(), writer, err, options.dt, options.script);
    if (options.list) {
        player.Frames(1);
        List(run.engine(), writer);
        return 0;
    }
    player.observer().host = host;
    player.observer().dataFolder = &data;
    // A restart opens scene "0" even when --start named another one.
    player.SetRestart([&](std::string& restartWhy) {
        writer.Restart();
        return run.Start("0", restartWhy);
    });

    player.Run(script);
    long total = options.frames;
    // Rounds up to whole frames: 0.11 s at 1/60 s is 6.6 frames, so 7. The small subtraction stops
    // a quotient that lands a rounding error above 6 from becoming 7.
    if (options.seconds >= 0) total = static_cast<long>(std::ceil(options.seconds / options.dt - 1e-9));
    if (total < 0 && script.empty()) total = 1;
    // Frames the script already used are taken off: with --frames 100 and 40 played, 60 follow. A
    // longer script is not cut short.
    if (total > Time::frameCount) player.Frames(total - Time::frameCount);
    player.Run(DumpCommands(options.dumps));

    for (const std::string& message : run.refusals()) err << message << "\n";
    // Refused content outranks failed expectations: the status is 2 even when both occurred.
    if (!run.refusals().empty()) return kUsageOrContent;
    return player.failures() > 0 ? kExpectationFailed : 0;
}

}  // namespace runner
