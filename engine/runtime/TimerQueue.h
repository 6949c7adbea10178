#pragma once
// Timers that call a registered method by name after a delay, or repeatedly, in scaled time.
// The method is looked up when the timer is set; a name the type does not have is logged once.
#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Object.h"

namespace engine {

class Behaviour;

class TimerQueue {
public:
    void Add(Behaviour& owner, const std::string& method, float delay, float interval);
    void Cancel(const Behaviour& owner);
    void Cancel(const Behaviour& owner, const std::string& method);
    bool IsPending(const Behaviour& owner, const std::string& method) const;
    // Calls every timer that is due (step 5, before Update).
    void RunDue();
    void Clear() { heap_.clear(); }
    size_t Count() const { return heap_.size(); }

private:
    struct Timer {
        double due;
        uint64_t order;
        Ref<Behaviour> owner;
        const Behaviour* ownerAddress;
        std::string method;
        float interval;  // < 0: once
        bool cancelled = false;
    };
    static bool Later(const Timer& a, const Timer& b) { return a.due != b.due ? a.due > b.due : a.order > b.order; }

    std::vector<Timer> heap_;
    Timer* firing_ = nullptr;  // the timer being called, so it can cancel itself
    std::set<std::string> reported_;
    uint64_t order_ = 0;
};

}  // namespace engine
