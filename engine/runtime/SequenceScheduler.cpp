/*
 * Runs coroutines as tasks in reusable slots. Start runs a body to its first wait; each wait's
 * await_suspend then files a Pending entry in the frame, scaled, real or condition list, and
 * RunDue resumes the entries that have come due. An entry names its task by slot and generation,
 * so one left behind by a finished task is dropped when resolved. Entries due while their owner is
 * inactive move to a held list until Release puts them back.
 */
#include "engine/runtime/SequenceScheduler.h"

#include <algorithm>
#include <cstdio>
#include <exception>

#include "engine/core/Component.h"
#include "engine/core/Log.h"
#include "engine/runtime/Engine.h"
#include "engine/runtime/Time.h"

namespace engine {

namespace {
// Frame times are sums of float steps; a wait is over when it is due to within a microsecond.
constexpr double kEpsilon = 1e-6;
}  // namespace

void Sequence::promise_type::unhandled_exception() {
    // The frame loop never throws: a failing sequence is a programming error.
    std::fputs("a timed sequence threw an exception\n", stderr);
    std::terminate();
}

// A nested sequence carries its parent's task pointer, so a wait at any depth is filed under the
// one task that Start made.
void NextFrame::await_suspend(Sequence::Handle h) const {
    Engine::Current().sequences.WaitFrame(h.promise().task, h);
}
void WaitSeconds::await_suspend(Sequence::Handle h) const {
    Engine::Current().sequences.WaitScaled(h.promise().task, h, seconds);
}
void WaitRealSeconds::await_suspend(Sequence::Handle h) const {
    Engine::Current().sequences.WaitReal(h.promise().task, h, seconds);
}
// The condition is passed by address: this awaiter lives in the suspended coroutine's frame and
// lasts as long as the wait.
void WaitUntil::await_suspend(Sequence::Handle h) {
    Engine::Current().sequences.WaitCondition(h.promise().task, h, &condition);
}

// Takes the handle out of the Sequence, whose destructor would otherwise destroy the coroutine.
// The task is fully registered before Resume because the body runs at once and may already wait or
// stop its owner's sequences.
void SequenceScheduler::Start(Behaviour& owner, Sequence sequence) {
    Sequence::Handle root = sequence.Release();
    if (!root) return;
    uint32_t slot;
    if (free_.empty()) {
        slot = static_cast<uint32_t>(tasks_.size());
        tasks_.emplace_back();
    } else {
        slot = free_.back();
        free_.pop_back();
    }
    SequenceTask& task = tasks_[slot];
    task.owner = &owner;
    task.root = root;
    task.current = root;
    task.slot = slot;
    task.live = true;
    task.stopRequested = false;
    root.promise().task = &task;
    owner.sequences_.push_back(slot);
    ++live_;
    Resume(task);
}

// Resumes the innermost coroutine, but tests the root: a nested sequence that ends passes control
// to its parent within the same call. The running flag must be cleared before Finish, which would
// otherwise only record a stop request.
void SequenceScheduler::Resume(SequenceTask& task) {
    task.running = true;
    task.current.resume();
    task.running = false;
    if (task.root.done() || task.stopRequested) Finish(task);
}

void SequenceScheduler::Finish(SequenceTask& task) {
    if (!task.live) return;
    if (task.running) {  // stopped from inside itself: destroyed once it suspends
        task.stopRequested = true;
        return;
    }
    task.live = false;
    task.root.destroy();
    task.root = {};
    task.current = {};
    std::erase(task.owner->sequences_, task.slot);
    task.owner = nullptr;
    // Makes entries still queued for this task stale. If slot 3 is stopped at generation 4 and
    // reused at 5, the old entry no longer resolves and cannot wake the new task.
    task.generation++;
    free_.push_back(task.slot);
    --live_;
}

void SequenceScheduler::StopAll(Behaviour& owner) {
    // A copy, because Finish erases each slot from the owner's own list.
    auto slots = owner.sequences_;
    for (uint32_t slot : slots) Finish(tasks_[slot]);
}

SequenceScheduler::Pending SequenceScheduler::Make(SequenceTask* task, std::coroutine_handle<> h, double due) {
    task->current = h;
    return {due, order_++, task->slot, task->generation};
}

// RunDue resumes entries whose due number is below the current frame. A wait begun inside frame 10
// is due 10 and resumes in frame 11; one begun between frames, with the count already at 10, is
// due 9 and resumes in frame 10.
void SequenceScheduler::WaitFrame(SequenceTask* task, std::coroutine_handle<> h) {
    if (!task) return;
    frame_.push_back(Make(task, h, static_cast<double>(Time::frameCount - (insideFrame ? 0 : 1))));
}

void SequenceScheduler::WaitScaled(SequenceTask* task, std::coroutine_handle<> h, double seconds) {
    if (!task) return;
    scaled_.push_back(Make(task, h, Time::timeAsDouble + seconds));
    std::push_heap(scaled_.begin(), scaled_.end(), Later);
}

void SequenceScheduler::WaitReal(SequenceTask* task, std::coroutine_handle<> h, double seconds) {
    if (!task) return;
    real_.push_back(Make(task, h, Time::unscaledTimeAsDouble + seconds));
    std::push_heap(real_.begin(), real_.end(), Later);
}

void SequenceScheduler::WaitCondition(SequenceTask* task, std::coroutine_handle<> h,
                                      const std::function<bool()>* condition) {
    if (!task) return;
    Pending p = Make(task, h, 0);
    p.condition = condition;
    conditions_.push_back(p);
}

SequenceTask* SequenceScheduler::Resolve(const Pending& p) {
    SequenceTask& task = tasks_[p.slot];
    return task.live && task.generation == p.generation ? &task : nullptr;
}

void SequenceScheduler::Release(Behaviour& owner) {
    // Held sequences resume at the next step 6, as if their wait had just ended.
    auto held = std::move(held_);
    held_.clear();
    for (auto& p : held) {
        SequenceTask* task = Resolve(p);
        if (!task) continue;
        if (task->owner == &owner) {
            // Below every frame number, so the next RunDue takes it whatever its original due time
            // was.
            p.due = -1;
            frame_.push_back(p);
        } else {
            held_.push_back(p);
        }
    }
}

void SequenceScheduler::RunDue() {
    // Sequences that start waiting during this pass resume in a later frame at the earliest.
    const uint64_t limit = order_;
    const double frame = static_cast<double>(Time::frameCount);
    auto resumeOrHold = [&](Pending& p) {
        SequenceTask* task = Resolve(p);
        if (!task) return;
        if (!task->owner->isActiveAndEnabled()) {
            // The wait kept counting while the owner was inactive; only the resumption is held
            // back.
            held_.push_back(p);
            return;
        }
        Resume(*task);
    };

    // Moved out first, since resumed sequences may add new frame waits to the list during the
    // loop.
    auto frames = std::move(frame_);
    frame_.clear();
    for (auto& p : frames) {
        if (p.due < frame) resumeOrHold(p);
        else frame_.push_back(p);
    }
    RunHeap(scaled_, Time::timeAsDouble, limit);
    RunHeap(real_, Time::unscaledTimeAsDouble, limit);

    if (!conditions_.empty()) {
        auto waiting = std::move(conditions_);
        conditions_.clear();
        for (auto& p : waiting) {
            SequenceTask* task = Resolve(p);
            if (!task) continue;
            // Resolve has to come before the condition is called, because the condition sits in
            // the coroutine's frame and is gone once the task is finished. An inactive owner's
            // condition is not evaluated and stays in this list instead of being held.
            if (p.order < limit && task->owner->isActiveAndEnabled() && (*p.condition)()) Resume(*task);
            else conditions_.push_back(p);
        }
    }
}

void SequenceScheduler::RunHeap(std::vector<Pending>& heap, double now, uint64_t limit) {
    // Entries made during this pass are set aside until the loop ends. With a limit of 40, a
    // zero-second wait begun by a resumed sequence gets order 40 or more; pushed back at once, it
    // would be popped again without end.
    std::vector<Pending> later;
    while (!heap.empty() && heap.front().due <= now + kEpsilon) {
        std::pop_heap(heap.begin(), heap.end(), Later);
        Pending p = heap.back();
        heap.pop_back();
        if (p.order >= limit) {
            later.push_back(p);
            continue;
        }
        SequenceTask* task = Resolve(p);
        if (!task) continue;
        if (!task->owner->isActiveAndEnabled()) {
            held_.push_back(p);
            continue;
        }
        Resume(*task);
    }
    for (auto& p : later) {
        heap.push_back(p);
        std::push_heap(heap.begin(), heap.end(), Later);
    }
}

// The wait lists must be emptied along with the tasks, as their entries index into them by slot.
void SequenceScheduler::Clear() {
    for (auto& task : tasks_) {
        if (!task.live) continue;
        task.live = false;
        task.root.destroy();
        if (task.owner) std::erase(task.owner->sequences_, task.slot);
    }
    tasks_.clear();
    free_.clear();
    scaled_.clear();
    real_.clear();
    frame_.clear();
    conditions_.clear();
    held_.clear();
    live_ = 0;
}

}  // namespace engine
