#pragma once
// Timed sequences: C++20 coroutines started on a Behaviour, which owns them.
//
//     Sequence FadeText() {
//         line->text = text;
//         co_await WaitSeconds(5);   // scaled time: a pause holds it
//         line->text = "";
//     }
//     StartSequence(FadeText());
//
// Starting runs the body at once up to its first wait. A sequence ends when it finishes, when its
// owner's object is hidden or destroyed, or when the owner stops its sequences; while the owner is
// disabled it does not advance. One sequence may `co_await` another, which then runs in its place.
#include <coroutine>
#include <functional>
#include <utility>

namespace engine {

struct SequenceTask;

class [[nodiscard]] Sequence {
public:
    struct promise_type {
        SequenceTask* task = nullptr;
        std::coroutine_handle<> continuation;

        Sequence get_return_object() { return Sequence(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        struct FinalAwaiter {
            bool await_ready() noexcept { return false; }
            std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> h) noexcept {
                auto next = h.promise().continuation;
                return next ? next : std::noop_coroutine();
            }
            void await_resume() noexcept {}
        };
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();
    };
    using Handle = std::coroutine_handle<promise_type>;

    Sequence(Sequence&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Sequence& operator=(Sequence&& other) noexcept {
        if (this != &other) {
            if (handle_) handle_.destroy();
            handle_ = std::exchange(other.handle_, {});
        }
        return *this;
    }
    ~Sequence() {
        if (handle_) handle_.destroy();
    }

    // Awaiting a sequence runs it inside the awaiting one, under the same owner.
    bool await_ready() const noexcept { return !handle_ || handle_.done(); }
    std::coroutine_handle<> await_suspend(Handle parent) noexcept {
        handle_.promise().task = parent.promise().task;
        handle_.promise().continuation = parent;
        return handle_;
    }
    void await_resume() const noexcept {}

    Handle Release() { return std::exchange(handle_, {}); }

private:
    explicit Sequence(Handle h) : handle_(h) {}
    Handle handle_;
};

// Resumes in the next frame, after Update.
struct NextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Sequence::Handle h) const;
    void await_resume() const noexcept {}
};

// Resumes in the first frame at which `seconds` of scaled game time have passed.
struct WaitSeconds {
    explicit WaitSeconds(float s) : seconds(s) {}
    float seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Sequence::Handle h) const;
    void await_resume() const noexcept {}
};

// The same in unscaled time: a pause does not hold it.
struct WaitRealSeconds {
    explicit WaitRealSeconds(float s) : seconds(s) {}
    float seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Sequence::Handle h) const;
    void await_resume() const noexcept {}
};

// Checked once a frame; resumes in the first frame in which the condition holds.
struct WaitUntil {
    explicit WaitUntil(std::function<bool()> c) : condition(std::move(c)) {}
    std::function<bool()> condition;
    bool await_ready() const { return condition(); }
    void await_suspend(Sequence::Handle h);
    void await_resume() const noexcept {}
};

}  // namespace engine
