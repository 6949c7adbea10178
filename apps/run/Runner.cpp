#include "Runner.h"

#include <cmath>

#include "EventWriter.h"
#include "ObjectFinder.h"
#include "RunOptions.h"
#include "ScriptParser.h"
#include "ScriptRunner.h"
#include "engine/core/Log.h"
#include "engine/present/AudioLog.h"
#include "engine/core/Random.h"
#include "engine/data/BuildListFile.h"
#include "engine/data/JsonSceneSource.h"
#include "engine/data/SceneError.h"
#include "engine/runtime/Engine.h"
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

}  // namespace

int Runner::Main(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    RunOptions options;
    std::vector<ScriptCommand> script;
    try {
        options = RunOptions::Parse(args);
        if (!options.script.empty()) script = ScriptParser::ParseFile(options.script);
    } catch (const std::invalid_argument& e) {
        err << "run: " << e.what() << "\n" << RunOptions::Usage();
        return kUsageOrContent;
    } catch (const ScriptError& e) {
        err << e.what() << "\n";
        return kUsageOrContent;
    }

    Engine engine;
    Random::InitState(options.seed);
    if (options.loadFrames >= 0) engine.minLoadFrames = options.loadFrames;
    try {
        engine.buildList = BuildListFile::Read(options.content);
    } catch (const SceneError& e) {
        err << e.what() << "\n";
        return kUsageOrContent;
    }
    std::vector<std::string> refusals;
    auto source = std::make_unique<JsonSceneSource>(options.content);
    source->onRefused = [&](const std::string& message) { refusals.push_back(message); };
    for (const std::string& message : source->recipeRefusals()) err << message << "\n";
    engine.SetSceneSource(std::move(source));

    const int start = ScriptRunner::SceneIndex(engine.buildList, options.start);
    if (start < 0) {
        err << "run: the build list has no scene \"" << options.start << "\"\n";
        return kUsageOrContent;
    }

    EventWriter writer(out, options.quiet);
    Debug::ClearHistory();
    int sink = -1, audioSink = -1;
    if (!options.list) {
        sink = Debug::AddSink([&](const LogLine& line) { writer.Log(line); });
        audioSink = AudioLog::AddSink([&](const AudioEvent& e) {
            writer.Audio({{"kind", AudioEventName(e.kind)}, {"object", e.object}, {"clip", e.clip}});
        });
        engine.AddSceneLoadedListener([&](Scene& scene) { writer.Scene(scene); });
    }
    struct SinkGuard {
        int log, audio;
        ~SinkGuard() {
            if (log >= 0) Debug::RemoveSink(log);
            if (audio >= 0) AudioLog::RemoveSink(audio);
        }
    } guard{sink, audioSink};

    std::string error;
    if (!engine.LoadFirstScene(start, &error)) {
        err << error << "\n";
        return kUsageOrContent;
    }
    ScriptRunner player(engine, writer, err, options.dt, options.script);
    if (options.list) {
        player.Frames(1);
        List(engine, writer);
        return 0;
    }

    player.Run(script);
    long total = options.frames;
    if (options.seconds >= 0) total = static_cast<long>(std::ceil(options.seconds / options.dt - 1e-9));
    if (total < 0 && script.empty()) total = 1;
    if (total > Time::frameCount) player.Frames(total - Time::frameCount);
    player.Run(DumpCommands(options.dumps));

    for (const std::string& message : refusals) err << message << "\n";
    if (!refusals.empty()) return kUsageOrContent;
    return player.failures() > 0 ? kExpectationFailed : 0;
}

}  // namespace runner
