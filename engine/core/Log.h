#pragma once
// The diagnostic log. Lines go to every sink (the runner prints them, tests read them);
// `Debug::logEnabled` switches the whole log off, as the policy screen does for the application.
#include <functional>
#include <string>
#include <vector>

namespace engine {

enum class LogLevel { Info, Warning, Error };

struct LogLine {
    LogLevel level;
    std::string text;
    long frame;
    double time;
};

class Debug {
public:
    static inline bool logEnabled = true;

    static void Log(const std::string& text) { Write(LogLevel::Info, text); }
    static void LogWarning(const std::string& text) { Write(LogLevel::Warning, text); }
    static void LogError(const std::string& text) { Write(LogLevel::Error, text); }
    static void Write(LogLevel level, const std::string& text);

    using Sink = std::function<void(const LogLine&)>;
    static int AddSink(Sink sink);
    static void RemoveSink(int id);
    // Every line written since the last Clear, for tests and the runner's expect-log.
    static const std::vector<LogLine>& History();
    static void ClearHistory();
};

}  // namespace engine
