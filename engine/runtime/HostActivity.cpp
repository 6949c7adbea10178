/*
 * Keeps the installed host and a queue of calls coming back from it. Requests go straight to the
 * host, while Post only stores an object name and a method name under a mutex. DeliverPosted later
 * empties that queue and makes the calls on its own thread, so Post never touches game objects.
 */
#include "engine/runtime/HostActivity.h"

#include <mutex>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/runtime/Engine.h"

namespace engine {

namespace {

// The desktop has no host activity.
class NoHostActivity final : public HostActivity {
public:
    bool Call(const std::string&) override { return false; }
};

std::unique_ptr<HostActivity>& Installed() {
    static std::unique_ptr<HostActivity> host = std::make_unique<NoHostActivity>();
    return host;
}

struct Posted {
    std::mutex mutex;
    std::vector<std::pair<std::string, std::string>> calls;  // object name, method
};
Posted& PostedCalls() {
    static Posted posted;
    return posted;
}

// A new run hears nothing meant for the last one; the installed host itself stays.
[[maybe_unused]] const bool reset = Engine::AddStaticReset([] {
    Posted& posted = PostedCalls();
    std::lock_guard lock(posted.mutex);
    posted.calls.clear();
});

}  // namespace

HostActivity& HostActivity::Current() { return *Installed(); }

// Null becomes the default host, so Current can always dereference. The previous host is destroyed
// here, which ends any reference taken from Current earlier.
void HostActivity::Install(std::unique_ptr<HostActivity> host) {
    Installed() = host ? std::move(host) : std::make_unique<NoHostActivity>();
}

void HostActivity::Post(const std::string& objectName, const std::string& method) {
    Posted& posted = PostedCalls();
    std::lock_guard lock(posted.mutex);
    posted.calls.emplace_back(objectName, method);
}

void HostActivity::DeliverPosted() {
    // Swapped out under the lock but called without it, so a called method may Post again without
    // deadlock; that call waits for the next delivery.
    std::vector<std::pair<std::string, std::string>> calls;
    {
        Posted& posted = PostedCalls();
        std::lock_guard lock(posted.mutex);
        calls.swap(posted.calls);
    }
    for (const auto& [objectName, method] : calls) {
        GameObject* target = GameObject::Find(objectName);
        if (!target) continue;
        std::vector<Ref<Component>> receivers;  // a call may add or remove components
        for (const auto& c : target->components())
            if (!c->IsDestroyed() && c->Type().FindMethod(method)) receivers.emplace_back(c.get());
        for (const Ref<Component>& c : receivers)
            if (c) TypeRegistry::Call(*c, method, {});
    }
}

}  // namespace engine
