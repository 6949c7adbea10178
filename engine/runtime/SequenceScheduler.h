#pragma once
// Keeps every running timed sequence and resumes each when its wait is over. Waiting sequences
// sit in heaps ordered by due time, so one that waits costs nothing per frame until it is due.
#include <cstdint>
#include <deque>
#include <functional>
#include <vector>

#include "engine/runtime/Sequence.h"

namespace engine {

class Behaviour;

struct SequenceTask {
    Behaviour* owner = nullptr;
    Sequence::Handle root;
    std::coroutine_handle<> current;  // the innermost awaiting sequence
    uint32_t slot = 0;
    uint32_t generation = 0;
    bool live = false;
    bool running = false;
    bool stopRequested = false;
};

class SequenceScheduler {
public:
    ~SequenceScheduler() { Clear(); }
    void Start(Behaviour& owner, Sequence sequence);
    void StopAll(Behaviour& owner);
    // The owner was enabled again: its held sequences go on from the next resume point.
    void Release(Behaviour& owner);

    void WaitFrame(SequenceTask* task, std::coroutine_handle<> h);
    void WaitScaled(SequenceTask* task, std::coroutine_handle<> h, double seconds);
    void WaitReal(SequenceTask* task, std::coroutine_handle<> h, double seconds);
    void WaitCondition(SequenceTask* task, std::coroutine_handle<> h, const std::function<bool()>* condition);

    // Step 6 of the frame: resumes every sequence whose wait is over.
    void RunDue();
    void Clear();
    size_t LiveCount() const { return live_; }
    // Set by the engine while a frame runs: a one-frame wait begun between frames ends in the
    // coming frame, one begun inside a frame in the frame after it.
    bool insideFrame = false;

private:
    struct Pending {
        double due;
        uint64_t order;
        uint32_t slot;
        uint32_t generation;
        const std::function<bool()>* condition = nullptr;
    };
    static bool Later(const Pending& a, const Pending& b) {
        return a.due != b.due ? a.due > b.due : a.order > b.order;
    }
    Pending Make(SequenceTask* task, std::coroutine_handle<> h, double due);
    SequenceTask* Resolve(const Pending& p);
    void Resume(SequenceTask& task);
    void Finish(SequenceTask& task);
    void RunHeap(std::vector<Pending>& heap, double now, uint64_t limit);

    std::deque<SequenceTask> tasks_;
    std::vector<uint32_t> free_;
    std::vector<Pending> scaled_, real_, frame_, conditions_, held_;
    uint64_t order_ = 0;
    size_t live_ = 0;
};

}  // namespace engine
