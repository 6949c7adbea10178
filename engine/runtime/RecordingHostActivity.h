#pragma once
// A host for tests and scripted runs: it takes every request, remembers them in order, and
// reports back when told to, as a real host does when a rewarded video has been watched.
#include <string>
#include <vector>

#include "engine/runtime/HostActivity.h"

namespace engine {

class RecordingHostActivity : public HostActivity {
public:
    std::vector<std::string> requests;

    bool Call(const std::string& method) override {
        requests.push_back(method);
        return true;
    }
    void CallBack(const std::string& objectName, const std::string& method) { Post(objectName, method); }
};

}  // namespace engine
