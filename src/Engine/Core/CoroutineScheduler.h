#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "Engine/Core/Routine.h"

namespace Engine {

class Component;

// Identifies a started routine, for StopCoroutine.
struct RoutineHandle {
    std::uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
};

enum class RoutineWait { None, NextFrame, GameTime, RealTime, Until };

// What the scheduler knows of one started routine: its owner, the innermost
// routine currently suspended (the leaf) and what that one waits for.
struct RoutineTask {
    std::uint64_t id = 0;
    Routine routine;
    Component* owner = nullptr;
    Coroutines::coroutine_handle<> leaf;
    // The routine to resume as soon as the running one suspends: one that was
    // just awaited, or the awaiting one of a routine that just ended.
    Coroutines::coroutine_handle<> next;
    RoutineWait wait = RoutineWait::None;
    std::int64_t waitFrame = 0;
    double until = 0;
    const std::function<bool()>* predicate = nullptr;
    bool finished = false;
    bool stopped = false;
    bool running = false;
};

// Runs the routines of one engine, once per frame in the coroutine phase.
class CoroutineScheduler {
public:
    CoroutineScheduler() = default;
    CoroutineScheduler(const CoroutineScheduler&) = delete;
    CoroutineScheduler& operator=(const CoroutineScheduler&) = delete;
    ~CoroutineScheduler();

    // Runs the routine at once up to its first wait; it belongs to `owner`
    // and stops when the owner is disabled or destroyed.
    RoutineHandle Start(Routine routine, Component& owner);
    void Stop(RoutineHandle handle);
    void StopAll(Component& owner);

    // Resumes every routine whose wait is over.
    void Step();

    std::size_t RunningCount() const;

private:
    void Resume(RoutineTask& task);
    void Sweep();
    void Finish(RoutineTask& task);

    std::vector<std::unique_ptr<RoutineTask>> tasks_;
    std::uint64_t nextId_ = 1;
    bool stepping_ = false;
};

}  // namespace Engine
