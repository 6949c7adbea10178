#pragma once
// `--host record`: a host that takes every request the game sends, prints it as a "host" event
// and remembers it, so a script can expect a request and answer a rewarded video.
#include <functional>
#include <string>

#include "engine/runtime/RecordingHostActivity.h"

namespace runner {

class ScriptHost : public engine::RecordingHostActivity {
public:
    explicit ScriptHost(std::function<void(const std::string&)> print) : print_(std::move(print)) {}

    bool Call(const std::string& method) override {
        if (method == kRewardedVideo) unanswered++;
        if (print_) print_(method);
        return RecordingHostActivity::Call(method);
    }
    // Answers one rewarded video the game asked for, as the host does when it has been watched;
    // false when none waits for an answer.
    bool Reward() {
        if (unanswered == 0) return false;
        unanswered--;
        CallBack(kBridgeObject, kRewardCallback);
        return true;
    }

    static constexpr const char* kRewardedVideo = "ShowAD_JL";
    static constexpr const char* kBridgeObject = "ADSS";
    static constexpr const char* kRewardCallback = "RVCallBack";

private:
    std::function<void(const std::string&)> print_;
    int unanswered = 0;
};

}  // namespace runner
