#pragma once

#include <exception>
#include <functional>
#include <utility>

#include "Engine/Core/Coroutine.h"

namespace Engine {

struct RoutineTask;

// A resumable routine: the return type of a coroutine function that waits
// across frames with `co_await NextFrame{}`, `co_await WaitForSeconds{t}`,
// `co_await WaitForSecondsRealtime{t}`, `co_await WaitUntil{predicate}` or
// `co_await otherRoutine` (which runs the other routine to its end first).
// A routine does nothing until started with ScriptedComponent::StartCoroutine
// or awaited by a running routine.
//
// A routine that awaits another, or that ends while another awaits it, does
// not resume the other routine itself: it names it as the next one to run, and
// the scheduler resumes it as soon as the current one has suspended. This
// needs no tail calls, which some targets (WebAssembly without its tail-call
// extension) do not have, and keeps the native stack flat however deeply
// routines await each other.
class Routine {
public:
    struct promise_type;
    using Handle = Coroutines::coroutine_handle<promise_type>;

    struct FinalAwaiter {
        bool await_ready() const noexcept { return false; }
        void await_suspend(Handle finished) noexcept;
        void await_resume() const noexcept {}
    };

    struct promise_type {
        Coroutines::coroutine_handle<> continuation;
        RoutineTask* task = nullptr;
        std::exception_ptr exception;

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        Coroutines::suspend_always initial_suspend() const noexcept { return {}; }
        FinalAwaiter final_suspend() const noexcept { return {}; }
        void return_void() const noexcept {}
        void unhandled_exception() { exception = std::current_exception(); }
    };

    Routine() = default;
    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Routine& operator=(Routine&& other) noexcept;
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine();

    bool valid() const { return static_cast<bool>(handle_); }
    bool done() const { return !handle_ || handle_.done(); }

    // Awaiting a routine from another routine.
    bool await_ready() const noexcept { return done(); }
    void await_suspend(Handle parent) noexcept;
    void await_resume() const;

private:
    friend class CoroutineScheduler;
    explicit Routine(Handle handle) : handle_(handle) {}
    Handle handle_;
};

// Resumes in the next frame.
struct NextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle waiting) const noexcept;
    void await_resume() const noexcept {}
};

// Resumes once `seconds` of scaled game time have passed (at the earliest in
// the next frame).
struct WaitForSeconds {
    float seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle waiting) const noexcept;
    void await_resume() const noexcept {}
};

// Like WaitForSeconds, in unscaled time.
struct WaitForSecondsRealtime {
    float seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle waiting) const noexcept;
    void await_resume() const noexcept {}
};

// Resumes in the first frame in which the predicate holds (checked once per
// frame, from the next frame on).
struct WaitUntil {
    std::function<bool()> predicate;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle waiting) const noexcept;
    void await_resume() const noexcept {}
};

}  // namespace Engine
