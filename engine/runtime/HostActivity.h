#pragma once
// The platform's host activity: the game asks it for services by calling its no-argument methods
// by name, and it answers by calling a method by name on a named object. One implementation is
// current at a time; the default has no host, so every request fails and is dropped.
#include <memory>
#include <string>

namespace engine {

class HostActivity {
public:
    virtual ~HostActivity() = default;

    // Calls the host's method `method` with no arguments. False when the call could not be made;
    // callers drop the request and play goes on.
    virtual bool Call(const std::string& method) = 0;

    static HostActivity& Current();
    // Makes `host` current; null puts back the default without a host.
    static void Install(std::unique_ptr<HostActivity> host);

    // The host's way back in, safe from any thread: `method` is called on the object named
    // `objectName` at the start of the next frame, on the game's thread.
    static void Post(const std::string& objectName, const std::string& method);
    // Calls the posted methods on every component of the named active object that has one;
    // a name nobody answers to is dropped. The engine does this each frame after input.
    static void DeliverPosted();
};

}  // namespace engine
