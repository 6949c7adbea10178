/*
 * Keeps timers in a heap with the earliest due time in front, ties going to the timer set first.
 * Cancelling only marks a timer; RunDue drops marked ones once they come due. During a call the
 * timer is outside the heap and reachable only through firing_, and timers put off in a pass go
 * back into the heap when the pass ends.
 */
#include "engine/runtime/TimerQueue.h"

#include <algorithm>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/TypeRegistry.h"
#include "engine/runtime/Time.h"

namespace engine {

void TimerQueue::Add(Behaviour& owner, const std::string& method, float delay, float interval) {
    const MethodInfo* m = owner.Type().FindMethod(method);
    if (!m || m->parameter != ArgumentKind::None) {
        std::string key = owner.Type().name + "." + method;
        if (reported_.insert(key).second)
            Debug::LogError("Trying to Invoke method: " + key + " couldn't be called.");
        return;
    }
    heap_.push_back({Time::timeAsDouble + std::max(0.0f, delay), order_++, Ref<Behaviour>(&owner), &owner, method,
                     interval});
    std::push_heap(heap_.begin(), heap_.end(), Later);
}

void TimerQueue::Cancel(const Behaviour& owner) {
    // Marked in place, since erasing from the middle would break the heap order.
    for (auto& t : heap_)
        if (t.ownerAddress == &owner) t.cancelled = true;
    // RunDue reads the flag again after the call, so a repeating timer that cancels itself is not
    // set again.
    if (firing_ && firing_->ownerAddress == &owner) firing_->cancelled = true;
}

void TimerQueue::Cancel(const Behaviour& owner, const std::string& method) {
    for (auto& t : heap_)
        if (t.ownerAddress == &owner && t.method == method) t.cancelled = true;
    if (firing_ && firing_->ownerAddress == &owner && firing_->method == method) firing_->cancelled = true;
}

bool TimerQueue::IsPending(const Behaviour& owner, const std::string& method) const {
    return std::any_of(heap_.begin(), heap_.end(), [&](const Timer& t) {
        return !t.cancelled && t.ownerAddress == &owner && t.method == method && t.owner;
    });
}

void TimerQueue::RunDue() {
    const uint64_t limit = order_;  // timers set during this pass wait for a later frame
    std::vector<Timer> later;
    while (!heap_.empty() && heap_.front().due <= Time::timeAsDouble + 1e-6) {
        std::pop_heap(heap_.begin(), heap_.end(), Later);
        Timer t = std::move(heap_.back());
        heap_.pop_back();
        if (t.cancelled) continue;
        Behaviour* owner = t.owner.Get();
        if (!owner) continue;
        // A timer set without delay by a method called in this pass is already due; putting it
        // aside lets the loop end.
        if (t.order >= limit) {
            later.push_back(std::move(t));
            continue;
        }
        // A timer on a hidden object does not fire; a repeating one keeps its rhythm.
        if (owner->gameObject->activeInHierarchy()) {
            firing_ = &t;
            TypeRegistry::Call(*owner, t.method, {});
            firing_ = nullptr;
        }
        if (t.interval >= 0 && !t.cancelled) {
            // Counted from the old due time, not from now: due at 1.0 with interval 0.5 and run at
            // 1.2, it is next due at 1.5.
            t.due += t.interval;
            t.order = order_++;
            later.push_back(std::move(t));
        }
    }
    for (auto& t : later) {
        heap_.push_back(std::move(t));
        std::push_heap(heap_.begin(), heap_.end(), Later);
    }
}

}  // namespace engine
