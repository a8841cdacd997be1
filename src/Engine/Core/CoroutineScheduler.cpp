/*
 * Keeps started routines as heap-allocated tasks and moves them forward. Start runs a routine up
 * to its first wait, and Step later resumes those whose wait is over, both through Resume.
 * Stopping or ending only marks a task in Finish; Sweep frees it afterwards. While Step walks the
 * tasks, stepping_ holds back the sweeps of the other methods, so its indices stay valid.
 */
#include "Engine/Core/CoroutineScheduler.h"

#include <algorithm>
#include <exception>
#include <utility>

#include "Engine/Core/Component.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Platform/Log.h"

namespace Engine {

CoroutineScheduler::~CoroutineScheduler() = default;

RoutineHandle CoroutineScheduler::Start(Routine routine, Component& owner) {
    if (!routine.valid() || routine.done()) return {};
    auto task = std::make_unique<RoutineTask>();
    task->id = nextId_++;
    task->owner = &owner;
    task->routine = std::move(routine);
    // The promise keeps a raw pointer to the task, which holds because the task stays at its heap
    // address when tasks_ grows.
    task->routine.handle_.promise().task = task.get();
    task->leaf = task->routine.handle_;
    RoutineTask& started = *task;
    tasks_.push_back(std::move(task));
    ++owner.runningRoutines_;
    Resume(started);
    // The id is copied before the sweep, which may free the task if the routine already ended in
    // its first run. The handle is then still non-zero but matches no task.
    const RoutineHandle handle{started.id};
    if (!stepping_) Sweep();
    return handle;
}

void CoroutineScheduler::Resume(RoutineTask& task) {
    task.wait = RoutineWait::None;
    task.predicate = nullptr;
    task.running = true;
    // Nested routines are resumed from this loop, not from inside each other. If A awaits B, A
    // suspends with next set to B, and B's end sets next to A. The exchange clears next each time,
    // so the loop ends once a routine suspends without naming a successor.
    for (Coroutines::coroutine_handle<> next = task.leaf; next; next = std::exchange(task.next, {})) next.resume();
    task.running = false;
    if (task.routine.done() && !task.finished) task.finished = true;
    if (task.finished) {
        if (auto error = task.routine.handle_.promise().exception) {
            try {
                std::rethrow_exception(error);
            } catch (const std::exception& failure) {
                Log::Error(std::string("routine failed: ") + failure.what(), task.owner);
            } catch (...) {
                Log::Error("routine failed", task.owner);
            }
        }
        Finish(task);
    }
}

// A routine that stops itself and then runs to its end comes here twice; the cleared owner keeps
// the count from dropping twice.
void CoroutineScheduler::Finish(RoutineTask& task) {
    if (task.owner != nullptr) {
        --task.owner->runningRoutines_;
        task.owner = nullptr;
    }
    task.stopped = true;
}

void CoroutineScheduler::Stop(RoutineHandle handle) {
    for (auto& task : tasks_) {
        if (task->id == handle.id && !task->stopped) Finish(*task);
    }
    if (!stepping_) Sweep();
}

void CoroutineScheduler::StopAll(Component& owner) {
    for (auto& task : tasks_) {
        if (task->owner == &owner && !task->stopped) Finish(*task);
    }
    if (!stepping_) Sweep();
}

void CoroutineScheduler::Step() {
    const Clock& clock = Current().clock();
    stepping_ = true;
    // Routines started during this step are appended past count; Start has already run them, so
    // they wait for a later step.
    const std::size_t count = tasks_.size();
    for (std::size_t i = 0; i < count; ++i) {
        RoutineTask& task = *tasks_[i];
        if (task.stopped || task.running) continue;
        bool ready = false;
        switch (task.wait) {
            case RoutineWait::None: ready = false; break;
            // A wait set in frame 10 is over in frame 11 at the earliest, and the timed and
            // predicate waits below keep the same rule even if their condition already holds.
            case RoutineWait::NextFrame: ready = clock.frameCount > task.waitFrame; break;
            case RoutineWait::GameTime: ready = clock.frameCount > task.waitFrame && clock.time >= task.until; break;
            case RoutineWait::RealTime:
                ready = clock.frameCount > task.waitFrame && clock.realtime >= task.until;
                break;
            case RoutineWait::Until:
                ready = clock.frameCount > task.waitFrame && task.predicate != nullptr && (*task.predicate)();
                break;
        }
        if (ready) Resume(task);
    }
    stepping_ = false;
    Sweep();
}

void CoroutineScheduler::Sweep() {
    // A stopped routine that is still on the stack (it stopped itself) is
    // freed once it has returned to us.
    std::erase_if(tasks_, [](const auto& task) { return task->stopped && !task->running; });
}

std::size_t CoroutineScheduler::RunningCount() const {
    return static_cast<std::size_t>(
        std::count_if(tasks_.begin(), tasks_.end(), [](const auto& task) { return !task->stopped; }));
}

}  // namespace Engine
